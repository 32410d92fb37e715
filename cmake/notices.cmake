# SPDX-License-Identifier: MIT
# write_notices(output CRLF|LF component...): the program's licence, then the notices of the code of
# others compiled into one download, each as desktop/notices/<component>.txt has it. Which
# components a download holds, and why the others need no notice, is in docs/licensing.md.
function(write_notices output newline)
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE text)
    string(APPEND text "\n"
        "The program also holds code of others, compiled into it, under the notices below.\n")
    foreach(component IN LISTS ARGN)
        set(notice ${PROJECT_SOURCE_DIR}/desktop/notices/${component}.txt)
        file(READ ${notice} notice_text)
        string(APPEND text "\n======== ${component} ========\n\n${notice_text}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${notice})
    endforeach()
    if(newline STREQUAL "CRLF")
        string(REPLACE "\n" "\r\n" text "${text}")
    endif()
    file(WRITE ${output} "${text}")
endfunction()
