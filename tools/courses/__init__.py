"""The pieces of build_courses.py."""
