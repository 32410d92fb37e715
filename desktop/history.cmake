# The release history, read from the hand-kept changelog (desktop/debian/changelog.in: newest
# entry first, in Debian's form) for the metainfo's releases and for the check that its newest
# entry is the version being built.

# Sets <prefix>_VERSIONS and <prefix>_DATES (YYYY-MM-DD), newest first, and <prefix>_RELEASES,
# the entries as AppStream <release> elements, in the caller's scope.
function(read_history file prefix)
    file(STRINGS ${file} lines)
    set(versions)
    set(dates)
    set(releases "")
    set(items "")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    foreach(line IN LISTS lines)
        string(REPLACE "&" "&amp;" line "${line}")
        string(REPLACE "<" "&lt;" line "${line}")
        string(REPLACE ">" "&gt;" line "${line}")
        if(line MATCHES "^addition-calculator \\(([^)]+)\\)")
            list(APPEND versions ${CMAKE_MATCH_1})
            set(items "")
        elseif(line MATCHES "^  \\* (.*)")
            string(APPEND items "</li>\n          <li>${CMAKE_MATCH_1}")
        elseif(line MATCHES "^    (.*)")
            string(APPEND items " ${CMAKE_MATCH_1}")
        elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
            set(day ${CMAKE_MATCH_1})
            set(year ${CMAKE_MATCH_3})
            list(FIND months ${CMAKE_MATCH_2} month)
            math(EXPR month "${month} + 1")
            string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
            string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
            set(date "${year}-${month}-${day}")
            list(APPEND dates ${date})
            list(GET versions -1 version)
            string(REGEX REPLACE "^</li>\n *" "" items "${items}")
            string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
                "      <description>\n        <ul>\n          ${items}</li>\n        </ul>\n"
                "      </description>\n    </release>\n")
        endif()
    endforeach()
    set(${prefix}_VERSIONS ${versions} PARENT_SCOPE)
    set(${prefix}_DATES ${dates} PARENT_SCOPE)
    set(${prefix}_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
