# Windows: the window on the Win32 API (runtime/win32), one .exe that is itself the command, with
# its resources, installer and .zip from desktop/windows/. It runs where it is built only under
# Wine: the 64-bit build also makes the driver that tests/tst_wine.cpp runs both programs with.
enable_language(RC)
include(${PROJECT_SOURCE_DIR}/cmake/win32_hardening.cmake)

set(PLATFORM_RUNTIME win32)
if(BUILD_TESTING AND CMAKE_SIZEOF_VOID_P EQUAL 8)
    list(APPEND PLATFORM_FOLDERS tests/wine)
endif()
if(BUILD_BENCHMARKS)
    list(APPEND PLATFORM_FOLDERS bench/windows)
endif()

# How every Win32 program of ours is compiled and linked. Windows 10 1607 or later: the
# per-monitor DPI calls first came with it. One .exe that runs on its own: the C++ and GCC runtimes
# inside it rather than beside it as DLLs, set here rather than in CMAKE_EXE_LINKER_FLAGS, which a
# command line may replace.
add_library(win32_program INTERFACE)
target_compile_definitions(win32_program INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
    _WIN32_WINNT=0x0A00 WINVER=0x0A00)
if(MINGW)
    target_link_options(win32_program INTERFACE -static -static-libgcc -static-libstdc++
        $<$<CONFIG:Release,MinSizeRel>:-s>)
endif()

# A window program: the calculator, or the bare window it is measured against, built alike.
function(add_window_program target)
    add_executable(${target} WIN32 ${ARGN})
    target_link_libraries(${target} PRIVATE win32_program)
endfunction()
