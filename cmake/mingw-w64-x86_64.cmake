# Builds for 64-bit Windows on Debian with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix) and runs
# the programs it makes, the tests among them, through wine (wine64).
#
# The -posix compilers, not the -win32 ones: in GCC 12 only they have std::thread, std::mutex,
# std::condition_variable and std::future, which the tests and Qt use.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESSALY_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TESSALY_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSALY_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSALY_MINGW_TRIPLE}-windres)

# Libraries, headers and CMake packages come only from the Windows roots: MinGW's own and any the
# build adds in the cache variable CMAKE_FIND_ROOT_PATH (the cross-built Qt, for one). The tools
# run here, so programs come from Debian.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TESSALY_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A program linked with the C and C++ runtimes inside needs no MinGW DLL beside it, so wine runs it
# from the build folder as it is. A build against DLLs that carry their own C++ runtime (a shared
# Qt) turns this off with -DTESSALY_MINGW_STATIC=OFF and ships the runtime DLLs beside the program.
option(TESSALY_MINGW_STATIC "Link the C and C++ runtimes into every program" ON)
if(TESSALY_MINGW_STATIC)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

# Debian has no /usr/bin/wine64: the 64-bit loader lives in wine's own folder.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
