# The web page: the window as the page's elements (runtime/web), the calculator as WebAssembly that
# the page loads, and the page, its manifest and its service worker from desktop/web/. Its words
# come from the Linguist sources by translations/words_table.py, without Qt. The page is tested in a
# browser from the Linux build's tests (tests/web/); the core's checks run here under node (fuzz/).
set(PLATFORM_RUNTIME web)
if(BUILD_TESTING OR BUILD_FUZZERS)
    list(APPEND PLATFORM_FOLDERS fuzz)
endif()

# A window program: a script and its WebAssembly beside it, for the page to load.
function(add_window_program target)
    add_executable(${target} ${ARGN})
endfunction()
