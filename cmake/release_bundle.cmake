# The Windows builds of the programs registered with WINDOWS (checker.exe,
# checker-testlib.exe, checker-ejudge.exe, checker-explain.exe) from this
# same source tree through the MinGW-w64 toolchain, and the release bundle
# that holds them beside every Linux program (cmake/programs.cmake), the
# user guide with its pictures and the history of changes (CHANGELOG.md).
# Neither is part of the default build:
#   cmake --build <build> --target checker_exe   -> <build>/windows/bin/checker*.exe
#   cmake --build <build> --target bundle        -> <build>/release/checker-release.zip
# The bundle holds the single-file sources too (checker.cpp and the others),
# the Kattis output validator's folder, and its own start page as README.md
# (docs/bundle-readme.md). Without
# MinGW-w64, or in a build not linked statically, the two targets stop at
# once with one line saying why.
include(ExternalProject)

# The Windows build's compiler, MinGW-w64's, and whether the bundle can be
# made here at all: each target that cannot stops at once with one line
# saying why, before anything is built.
find_program(CHECKER_MINGW_CXX x86_64-w64-mingw32-g++
             DOC "The MinGW-w64 C++ compiler of the Windows programs (checker_exe, bundle)")
set(windowsRefusal "")
if(NOT CHECKER_MINGW_CXX OR NOT EXISTS "${CHECKER_MINGW_CXX}")
  string(CONCAT windowsRefusal
         "The Windows programs need MinGW-w64's x86_64-w64-mingw32-g++, which is not found: "
         "apt-get install g++-mingw-w64-x86-64 (the Debian package), then configure again")
endif()
set(bundleRefusals "")
if(NOT CHECKER_STATIC)
  string(CONCAT staticRefusal "The bundle needs the statically linked programs: configure with "
                              "-DCHECKER_STATIC=ON and without CHECKER_SANITIZE")
  list(APPEND bundleRefusals "${staticRefusal}")
endif()
if(windowsRefusal)
  list(APPEND bundleRefusals "${windowsRefusal}")
endif()

# A target that only says why it cannot be made, and fails.
function(checker_refused_target name)
  set(commands "")
  foreach(line IN LISTS ARGN)
    list(APPEND commands COMMAND "${CMAKE_COMMAND}" -E echo "${line}")
  endforeach()
  add_custom_target(${name} ${commands} COMMAND "${CMAKE_COMMAND}" -E false VERBATIM)
endfunction()

set(CHECKER_WINDOWS_BUILD_DIR "${CMAKE_BINARY_DIR}/windows")
checker_program_names(bundleLinuxTargets)
checker_program_names(bundleWindowsTargets WINDOWS)
set(bundleWindowsPrograms "")
foreach(target IN LISTS bundleWindowsTargets)
  list(APPEND bundleWindowsPrograms "${CHECKER_WINDOWS_BUILD_DIR}/bin/${target}.exe")
endforeach()

if(windowsRefusal)
  checker_refused_target(checker_exe "${windowsRefusal}")
else()
  ExternalProject_Add(checker_exe
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${CHECKER_WINDOWS_BUILD_DIR}"
    PREFIX "${CMAKE_BINARY_DIR}/windows-steps"
    CMAKE_ARGS
      "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake"
      "-DCMAKE_CXX_COMPILER=${CHECKER_MINGW_CXX}"
      -DCMAKE_BUILD_TYPE=Release
      -DCHECKER_STATIC=ON
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    EXCLUDE_FROM_ALL ON
    BUILD_BYPRODUCTS ${bundleWindowsPrograms})
endif()

# What the bundle holds, one file or folder a line: its name in the bundle
# (a file's name may start with a folder of the bundle, which is made for
# it), a TAB, where it comes from. make_bundle.cmake packs exactly these, and the
# test of the bundle's start page (tests/docs) reads the same list.
set(bundleManifest "${CMAKE_BINARY_DIR}/release/bundle-files.txt")
set(bundleEntries "")
foreach(target IN LISTS bundleLinuxTargets)
  string(APPEND bundleEntries "$<TARGET_FILE_NAME:${target}>\t$<TARGET_FILE:${target}>\n")
endforeach()
foreach(target program IN ZIP_LISTS bundleWindowsTargets bundleWindowsPrograms)
  string(APPEND bundleEntries "${target}.exe\t${program}\n")
endforeach()
# The single-file sources (cmake/single_source.cmake), for systems that
# compile the checker themselves.
if(TARGET single_source)
  checker_program_names(bundleSingleTargets SINGLE_SOURCE)
  foreach(target IN LISTS bundleSingleTargets)
    set(single "$<TARGET_PROPERTY:${target},CHECKER_SINGLE_SOURCE>")
    string(APPEND bundleEntries "$<PATH:GET_FILENAME,${single}>\t${single}\n")
  endforeach()
  # The output validator's folder of a package in the Kattis problem format,
  # as the problem package has it: checker-kattis.cpp and the script that
  # builds it into run with the checker's C++ standard.
  string(APPEND bundleEntries
         "output_validator/checker-kattis.cpp\t$<TARGET_PROPERTY:checker-kattis,CHECKER_SINGLE_SOURCE>\n"
         "output_validator/build\t${PROJECT_SOURCE_DIR}/problem/output_validators/twocolour/build\n")
endif()
# The DMOJ checker module goes beside the programs: it runs checker-testlib
# from its own folder. The bundle's own start page is its README.md; the
# pictures go beside the documents that show them, and the repository's
# CHANGELOG.md beside the guide.
string(APPEND bundleEntries
       "checker_dmoj.py\t${PROJECT_SOURCE_DIR}/conventions/checker_dmoj.py\n"
       "README.md\t${PROJECT_SOURCE_DIR}/docs/bundle-readme.md\n"
       "user-guide.md\t${PROJECT_SOURCE_DIR}/docs/user-guide.md\n"
       "CHANGELOG.md\t${PROJECT_SOURCE_DIR}/CHANGELOG.md\n"
       "seeing-why.svg\t${PROJECT_SOURCE_DIR}/docs/seeing-why.svg\n"
       "package-layouts.svg\t${PROJECT_SOURCE_DIR}/docs/package-layouts.svg\n"
       "examples\t${PROJECT_SOURCE_DIR}/examples\n")
file(GENERATE OUTPUT "${bundleManifest}" CONTENT "${bundleEntries}")

set(bundleName checker-release)
if(bundleRefusals)
  checker_refused_target(bundle ${bundleRefusals})
  return()
endif()
add_custom_target(bundle
  COMMAND "${CMAKE_COMMAND}"
    "-DMANIFEST=${bundleManifest}"
    "-DOUTPUT_DIR=${CMAKE_BINARY_DIR}/release"
    "-DBUNDLE_NAME=${bundleName}"
    -P "${PROJECT_SOURCE_DIR}/cmake/make_bundle.cmake"
  COMMENT "Packing ${CMAKE_BINARY_DIR}/release/${bundleName}.zip"
  VERBATIM)
add_dependencies(bundle ${bundleLinuxTargets} checker_exe)
if(TARGET single_source)
  add_dependencies(bundle single_sources)
endif()
