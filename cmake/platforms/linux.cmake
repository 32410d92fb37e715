# Linux: the window on Qt Widgets (runtime/qt), in the user's language (translations/), started
# through launcher/, which holds the termination signals while Qt's libraries load. The test suite
# runs here, the Windows program's under Wine among it, as do the fuzzers and the benchmarks.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
qt_standard_project_setup()

set(PLATFORM_RUNTIME qt)
set(COMMAND_TARGET launcher)
set(PLATFORM_FOLDERS translations launcher)
if(BUILD_TESTING)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
    list(APPEND PLATFORM_FOLDERS tests)
endif()
if(BUILD_TESTING OR BUILD_FUZZERS)
    list(APPEND PLATFORM_FOLDERS fuzz)
endif()
if(BUILD_BENCHMARKS)
    list(APPEND PLATFORM_FOLDERS bench)
endif()

# A window program: the calculator, or the bare window it is measured against, built alike.
function(add_window_program target)
    qt_add_executable(${target} ${ARGN})
    # It links only the system's libraries, so it carries no RUNPATH: Qt's project setup would
    # give it $ORIGIN and $ORIGIN/../lib, and in the build tree a run of empty entries that the
    # loader reads as the current directory; either way it searches there for every library at
    # each start.
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
endfunction()
