# A test that needs tools beyond those the build does (an X server, Wine, a Wayland compositor, an
# emulator) names them after NEEDS: a program on the PATH, or a file by its full path. Where one is
# missing the test is not run, and ctest lists it as skipped with the reason, so the unit tests
# configure and pass on a machine without them. Under CI (CI=true) a missing tool fails the test
# instead: there, nothing is skipped silently.
#   add_system_test(NAME name NEEDS tool... COMMAND command arg...)
function(add_system_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "NEEDS;COMMAND")
    add_test(NAME ${arg_NAME}
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/run_system_test.sh ${arg_NEEDS} -- ${arg_COMMAND})
    set_tests_properties(${arg_NAME} PROPERTIES
        SKIP_REGULAR_EXPRESSION "Not run: missing what it needs")
endfunction()
