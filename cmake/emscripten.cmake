# WebAssembly with Debian's emscripten: the web page, and the core's checks run under node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# A procedure's error unwinds to the one place that catches it; WebAssembly's own exceptions do
# that without a JavaScript call around every function that might throw.
set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")
# Emscripten's linker runs its JavaScript tools under node, and they need Debian's node-acorn; a node
# from outside Debian does not look in Debian's folder for modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
