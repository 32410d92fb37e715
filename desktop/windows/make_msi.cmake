# SPDX-License-Identifier: MIT
# Builds one MSI with wixl, reproducibly: the same inputs give the same bytes wherever they are
# built. wixl draws its package code at random and stamps the package with the time it runs, and
# the cabinet inside keeps each file's modification time, so:
#   - the product and package codes are name-based UUIDs of what the package holds;
#   - wixl and msibuild run with the clock stopped at SOURCE_DATE_EPOCH (libfaketime);
#   - the files are packed from copies dated SOURCE_DATE_EPOCH.
# msibuild then gives the File table the program's version, which wixl leaves out, and the package
# its code.
#
# cmake -DWIXL= -DMSIBUILD= -DFAKETIME_LIBRARY= -DWXS= -DEXE= -DLICENSE= -DICON= -DARCH=x86|x64
#       -DVERSION=a.b.c.d -DSUBJECT= -DAUTHOR= -DSOURCE_DATE_EPOCH= -DOUTPUT= [-DBUILD_LABEL=]
#       -P make_msi.cmake
# BUILD_LABEL names another build of the same sources, for the tests of what an installer does
# when it meets another build of the same version.
cmake_minimum_required(VERSION 3.25)

if(NOT VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)")
    message(FATAL_ERROR "VERSION ${VERSION} is not major.minor.build")
endif()
set(product_version ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3})
math(EXPR next_build "${CMAKE_MATCH_3} + 1")
set(next_version ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${next_build})

set(stage ${OUTPUT}.files)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY_FILE ${EXE} ${stage}/addition-calculator.exe)
file(COPY_FILE ${LICENSE} ${stage}/LICENSE.txt)
file(COPY_FILE ${ICON} ${stage}/calculator.ico)
file(COPY_FILE ${WXS} ${stage}/addition-calculator.wxs)
file(GLOB staged ${stage}/*)
execute_process(COMMAND touch -d @${SOURCE_DATE_EPOCH} ${staged} COMMAND_ERROR_IS_FATAL ANY)

set(contents "${ARCH} ${VERSION} ${BUILD_LABEL}")
foreach(file IN LISTS staged)
    file(SHA256 ${file} digest)
    string(APPEND contents " ${digest}")
endforeach()
# Any fixed namespace will do; this one is the program's own.
set(namespace 5B1D9E0C-6F43-4C1A-9E55-2D8C7A3F4B10)
string(UUID product_code NAMESPACE ${namespace} NAME "product ${contents}" TYPE SHA1 UPPER)
string(UUID package_code NAMESPACE ${namespace} NAME "package ${contents}" TYPE SHA1 UPPER)

set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
string(TIMESTAMP stopped_clock "%Y-%m-%d %H:%M:%S" UTC)
set(clock_stopped ${CMAKE_COMMAND} -E env TZ=UTC LD_PRELOAD=${FAKETIME_LIBRARY}
    "FAKETIME=${stopped_clock}")

if(ARCH STREQUAL "x86")
    set(template "Intel;1033")
else()
    set(template "x64;1033")
endif()
set(unfinished ${OUTPUT}.unfinished)
file(REMOVE ${unfinished})
execute_process(
    COMMAND ${clock_stopped} ${WIXL} --arch ${ARCH} --output ${unfinished}
            --define ProductCode=${product_code} --define ProductVersion=${product_version}
            --define NextVersion=${next_version} addition-calculator.wxs
    WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${clock_stopped} ${MSIBUILD} ${unfinished}
            -q "UPDATE `File` SET `Version` = '${VERSION}', `Language` = '1033' WHERE `File` = 'addition_calculator.exe'"
            # Last: msibuild reads one argument too many after a full -s.
            -s ${SUBJECT} ${AUTHOR} "${template}" {${package_code}}
    COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${unfinished} ${OUTPUT})
file(REMOVE_RECURSE ${stage})
