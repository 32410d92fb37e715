# The core alone: the calculator, its window's design and event table, and the checks that need no
# window toolkit. It is cross-built for another processor and run there under an emulator, and its
# answers must be the native build's byte for byte (fuzz/cross_core_test.sh): no toolkit, no
# program, no desktop files.
set(PLATFORM_FOLDERS fuzz)
