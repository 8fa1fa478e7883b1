#!/usr/bin/python3
"""Checks the courses under hosted/courses and publishes them with their speech clips and stroke pictures.

See docs/courses.md.
"""

import argparse
import os
import sys
from pathlib import Path

from courses.checks import check_courses
from courses.model import Problems
from courses.outputs import BuildError, build
from courses.publishing import plan_outputs
from courses.reading import Project, read_courses


def parse_arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__)
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--out", type=Path, help="the content folder to publish into")
    action.add_argument("--check", action="store_true", help="only check the courses")
    parser.add_argument("--deployment", choices=["Blue", "Green"], default="Blue", help="prefix of the published names")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="clips to make at a time")
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent, help="the project's folder")
    return parser.parse_args()


def main() -> int:
    arguments = parse_arguments()
    project = Project(arguments.root)
    problems = Problems()
    courses = read_courses(project, problems)
    # A row that could not be read would be reported again by everything that refers to it.
    if not problems.messages:
        check_courses(project, courses, problems)
    if problems.messages:
        print(*problems.messages, sep="\n", file=sys.stderr)
        return 1

    summary = f"{len(courses)} courses, {sum(len(course.cards) for course in courses)} cards"
    if arguments.check:
        print(f"{summary}: no problems")
        return 0

    try:
        outputs = plan_outputs(project, courses, arguments.deployment)
        written = build(outputs, arguments.out, f"courses-{arguments.deployment}.json", max(1, arguments.jobs))
    except (BuildError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    print(f"{summary}: {written} of {len(outputs)} files written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
