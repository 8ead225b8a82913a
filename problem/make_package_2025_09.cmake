# Assembles the problem package in problem format 2025-09 from the legacy one
# that make_package.cmake has just made; run by the target problem_package
# (problem/CMakeLists.txt) after it.
# In: PROBLEM_DIR (this folder), LEGACY_DIR (the legacy package folder),
# VALIDATOR_NAME (its output validator's folder), PACKAGE_DIR, ARCHIVE.
# Out: PACKAGE_DIR, the package folder alone in its parent (BAPCtools takes the
# parent for a contest and refuses a legacy package beside it), and ARCHIVE
# holding its files with problem.yaml at the top.
# The tests, the input validator, the submissions and the statements' sources
# are the legacy package's files; problem.yaml and data/test_group.yaml are
# written from 2025-09/*.in with what the legacy sources say (the names, the
# uuid, the time limit, the validator's flags).
get_filename_component(contest "${PACKAGE_DIR}" DIRECTORY)
file(REMOVE_RECURSE "${contest}" "${ARCHIVE}")
file(MAKE_DIRECTORY "${PACKAGE_DIR}/statement" "${PACKAGE_DIR}/output_validator")

set(problems "")
file(COPY "${LEGACY_DIR}/data" "${LEGACY_DIR}/input_validators" "${LEGACY_DIR}/submissions"
     DESTINATION "${PACKAGE_DIR}")
# statement/: the .tex sources only. problem.pdf is DOMjudge's file in the
# legacy package; BAPCtools makes its PDFs from the sources.
file(GLOB statements "${LEGACY_DIR}/problem_statement/problem.*.tex")
file(COPY ${statements} DESTINATION "${PACKAGE_DIR}/statement")
# output_validator/: the same files, build kept executable. BAPCtools runs
# build and then run, as the legacy judges do.
file(GLOB validator "${LEGACY_DIR}/output_validators/${VALIDATOR_NAME}/*")
file(COPY ${validator} DESTINATION "${PACKAGE_DIR}/output_validator" USE_SOURCE_PERMISSIONS)

# The legacy sources' facts. problem.yaml there is plain "key: value" lines.
file(STRINGS "${PROBLEM_DIR}/problem.yaml" lines)
foreach(key name uuid validator_flags)
  set(${key} "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^${key}:[ \t]*(.*)$")
      string(STRIP "${CMAKE_MATCH_1}" ${key})
    endif()
  endforeach()
endforeach()
file(READ "${PROBLEM_DIR}/.timelimit" TIME_LIMIT)
string(STRIP "${TIME_LIMIT}" TIME_LIMIT)
file(READ "${PROBLEM_DIR}/problem_statement/problem.ru.tex" russian)
string(REGEX MATCH "\\\\problemname{([^}\n]*)}" found "${russian}")
set(NAME_RU "${CMAKE_MATCH_1}")
set(NAME_EN "${name}")
set(UUID "${uuid}")
if(NAME_EN STREQUAL "" OR UUID STREQUAL "")
  string(APPEND problems "\n  ${PROBLEM_DIR}/problem.yaml has no name or no uuid")
endif()
if(NAME_RU STREQUAL "")
  string(APPEND problems "\n  problem_statement/problem.ru.tex has no \\problemname{...}")
endif()
if(NOT TIME_LIMIT MATCHES "^[0-9]+(\\.[0-9]+)?$")
  string(APPEND problems "\n  ${PROBLEM_DIR}/.timelimit holds no time limit in seconds")
endif()
string(REGEX MATCHALL "[^ \t]+" arguments "${validator_flags}")
list(APPEND arguments case_sensitive space_change_sensitive)
list(JOIN arguments ", " VALIDATOR_ARGS)
configure_file("${PROBLEM_DIR}/2025-09/problem.yaml.in" "${PACKAGE_DIR}/problem.yaml" @ONLY)
configure_file("${PROBLEM_DIR}/2025-09/test_group.yaml.in" "${PACKAGE_DIR}/data/test_group.yaml"
               @ONLY)

include("${PROBLEM_DIR}/package_zip.cmake")
checker_package_zip("${PACKAGE_DIR}" "${ARCHIVE}" "${problems}" "Problem package, format 2025-09")
