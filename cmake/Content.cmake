# Content that is made rather than written goes to build/content, which all presets share.
find_program(PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(content ${PROJECT_SOURCE_DIR}/build/content)

add_custom_command(
    OUTPUT ${content}/icons.stamp
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/unpack_icons.py --out ${content}/art/icons
    COMMAND ${CMAKE_COMMAND} -E touch ${content}/icons.stamp
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/unpack_icons.py ${PROJECT_SOURCE_DIR}/package-lock.json
    COMMENT "Unpacking the icon set")

# The course tool keeps track of what has changed by itself.
add_custom_target(content ALL
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/build_courses.py --out ${content}
    DEPENDS ${content}/icons.stamp
    COMMENT "Publishing the courses")
