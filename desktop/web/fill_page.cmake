# Writes index.html and calculator.css with the window in them, as `page-window` (TOOL, run under
# the build's EMULATOR, node) gives its markup and its style rules.
# cmake -DEMULATOR= -DTOOL= -DSOURCE_DIR= -DOUTPUT_DIR= -DPROJECT_TITLE= -DAPP_ID= -P fill_page.cmake
foreach(part html css)
    execute_process(COMMAND ${EMULATOR} ${TOOL} ${part} OUTPUT_VARIABLE window_${part}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "page-window ${part} failed: ${status}")
    endif()
endforeach()
set(WINDOW_MARKUP "${window_html}")
configure_file(${SOURCE_DIR}/index.html.in ${OUTPUT_DIR}/index.html @ONLY)
file(READ ${SOURCE_DIR}/calculator.css shared_style)
file(WRITE ${OUTPUT_DIR}/calculator.css "${shared_style}\n/* The window's places and fonts, from its design. */\n${window_css}")
