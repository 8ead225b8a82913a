# The Windows builds of the programs registered with WINDOWS (checker.exe,
# checker-testlib.exe, checker-ejudge.exe) from this same source tree through
# the MinGW-w64 toolchain, and the release bundle that holds them beside every
# Linux program (cmake/programs.cmake). Neither is part of the default build:
#   cmake --build <build> --target checker_exe   -> <build>/windows/bin/checker*.exe
#   cmake --build <build> --target bundle        -> <build>/release/checker-release.zip
# The bundle holds the single-file sources too: checker.cpp and the others.
include(ExternalProject)

set(CHECKER_WINDOWS_BUILD_DIR "${CMAKE_BINARY_DIR}/windows")
checker_program_names(bundleLinuxTargets)
checker_program_names(bundleWindowsTargets WINDOWS)
set(bundleWindowsPrograms "")
foreach(target IN LISTS bundleWindowsTargets)
  list(APPEND bundleWindowsPrograms "${CHECKER_WINDOWS_BUILD_DIR}/bin/${target}.exe")
endforeach()

ExternalProject_Add(checker_exe
  SOURCE_DIR "${PROJECT_SOURCE_DIR}"
  BINARY_DIR "${CHECKER_WINDOWS_BUILD_DIR}"
  PREFIX "${CMAKE_BINARY_DIR}/windows-steps"
  CMAKE_ARGS
    "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake"
    -DCMAKE_BUILD_TYPE=Release
    -DCHECKER_STATIC=ON
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  EXCLUDE_FROM_ALL ON
  BUILD_BYPRODUCTS ${bundleWindowsPrograms})

# What the bundle holds, joined by "|" for the packing script.
set(bundleLinuxPrograms)
foreach(target IN LISTS bundleLinuxTargets)
  list(APPEND bundleLinuxPrograms "$<TARGET_FILE:${target}>")
endforeach()
list(JOIN bundleLinuxPrograms "|" bundleLinuxPrograms)
list(JOIN bundleWindowsPrograms "|" bundleWindowsPrograms)

# The single-file sources (cmake/single_source.cmake), for systems that
# compile the checker themselves.
set(bundleSingleSources)
if(TARGET single_source)
  checker_program_names(bundleSingleTargets SINGLE_SOURCE)
  foreach(target IN LISTS bundleSingleTargets)
    list(APPEND bundleSingleSources "$<TARGET_PROPERTY:${target},CHECKER_SINGLE_SOURCE>")
  endforeach()
endif()
list(JOIN bundleSingleSources "|" bundleSingleSources)

set(bundleName checker-release)
add_custom_target(bundle
  COMMAND "${CMAKE_COMMAND}"
    "-DLINUX_PROGRAMS=${bundleLinuxPrograms}"
    "-DLINUX_STATIC=${CHECKER_STATIC}"
    "-DWINDOWS_PROGRAMS=${bundleWindowsPrograms}"
    "-DSINGLE_SOURCES=${bundleSingleSources}"
    "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "-DOUTPUT_DIR=${CMAKE_BINARY_DIR}/release"
    "-DBUNDLE_NAME=${bundleName}"
    -P "${PROJECT_SOURCE_DIR}/cmake/make_bundle.cmake"
  COMMENT "Packing ${CMAKE_BINARY_DIR}/release/${bundleName}.zip"
  VERBATIM)
add_dependencies(bundle ${bundleLinuxTargets} checker_exe)
if(TARGET single_source)
  add_dependencies(bundle single_sources)
endif()
