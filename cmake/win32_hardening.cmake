# How everything built for Windows is hardened, every library and program alike, as Debian hardens
# the Linux program:
#   - stack protector and FORTIFY, their runtime (libssp) linked in statically with the rest;
#   - ASLR with high-entropy addresses on x64, and no executable data (NX);
#   - OS and subsystem version 10.0, so that a Windows before 10 refuses the program at once
#     instead of failing on the first call it lacks;
#   - aware of Terminal Services, so that Windows does not fake the paths and settings it gives
#     the program in a remote session;
#   - on x86, no SEH handlers at all (its exceptions unwind with DWARF), so none can be forged;
#   - no link time in the header, so that a build is the same bytes wherever it is made.
if(MINGW)
    add_compile_options(-fstack-protector-strong)
    add_compile_definitions(_FORTIFY_SOURCE=2)
    add_link_options(-fstack-protector-strong
        LINKER:--dynamicbase,--nxcompat,--tsaware,--no-insert-timestamp
        LINKER:--major-os-version=10,--minor-os-version=0
        LINKER:--major-subsystem-version=10,--minor-subsystem-version=0)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        add_link_options(LINKER:--high-entropy-va)
    else()
        add_link_options(LINKER:--no-seh)
    endif()
endif()
