# Cross build of the Windows checker (checker.exe) with MinGW-w64 from
# Debian's g++-mingw-w64-x86-64:
#   cmake -S . -B build-win --toolchain cmake/mingw-w64-x86_64.cmake
# (the tests are not built for another system unless -DCHECKER_TESTS=ON).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingwTriple x86_64-w64-mingw32)
# The compiler from PATH unless one is given (-DCMAKE_CXX_COMPILER=...).
if(NOT CMAKE_CXX_COMPILER)
  find_program(mingwCompiler ${mingwTriple}-g++ NO_CACHE)
  if(NOT mingwCompiler)
    message(FATAL_ERROR "${mingwTriple}-g++ is not installed: apt-get install "
                        "g++-mingw-w64-x86-64 (the Debian package)")
  endif()
  set(CMAKE_CXX_COMPILER "${mingwCompiler}")
endif()
set(CMAKE_RC_COMPILER ${mingwTriple}-windres)

# Libraries and headers come from the MinGW sysroot only; programs run here.
set(CMAKE_FIND_ROOT_PATH /usr/${mingwTriple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
