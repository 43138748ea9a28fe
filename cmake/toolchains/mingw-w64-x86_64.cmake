# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers, the
# posix thread model (Qt needs std::thread). Qt for Windows is found under
# FLOTATION_WINDOWS_QT (scripts/windows/build-qt makes it); Qt's tools (moc,
# rcc, uic) run on the build machine from QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
if(DEFINED ENV{FLOTATION_WINDOWS_QT})
    list(APPEND CMAKE_FIND_ROOT_PATH $ENV{FLOTATION_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
