# WebAssembly with Debian's emscripten: the web page, and the core's checks run under node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# A procedure's error unwinds to the one place that catches it. Emscripten's JavaScript exceptions
# rather than WebAssembly's own (-fwasm-exceptions): WebKit (2.50, as Safari 26) passes over a try
# whose body ends in a call_indirect, so an error raised through a virtual call, as every event is
# raised, left the page uncaught there. They cost a JavaScript call around each call that may throw.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")
# Emscripten's linker runs its JavaScript tools under node, and they need Debian's node-acorn; a node
# from outside Debian does not look in Debian's folder for modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
