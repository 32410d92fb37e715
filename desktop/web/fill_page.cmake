# Writes index.html and calculator.css with the window in them, as `page-window` (TOOL, run under
# the build's EMULATOR, node) gives its markup, its style rules and what the page's first script
# needs of it; that script's element names the program's files too.
# cmake -DEMULATOR= -DTOOL= -DSOURCE_DIR= -DOUTPUT_DIR= -DPROJECT_TITLE= -DAPP_ID= -DPROGRAM_FILE=
#       -DWEBASSEMBLY_FILE= -DSERVICE_WORKER_FILE= -P fill_page.cmake
foreach(part html css start)
    execute_process(COMMAND ${EMULATOR} ${TOOL} ${part} OUTPUT_VARIABLE window_${part}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "page-window ${part} failed: ${status}")
    endif()
endforeach()
set(WINDOW_MARKUP "${window_html}")
string(STRIP "${window_start}" WINDOW_ATTRIBUTES)
configure_file(${SOURCE_DIR}/index.html.in ${OUTPUT_DIR}/index.html @ONLY)
file(READ ${SOURCE_DIR}/calculator.css shared_style)
file(WRITE ${OUTPUT_DIR}/calculator.css "${shared_style}\n/* The window's places and fonts, from its design. */\n${window_css}")
