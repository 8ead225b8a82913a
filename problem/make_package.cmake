# Assembles the problem package; run by the target problem_package
# (problem/CMakeLists.txt).
# In: PROBLEM_DIR (this folder), PROJECT_DIR, PACKAGE_DIR, ARCHIVE,
# VALIDATOR_NAME, VALIDATOR_SOURCE (checker-kattis.cpp, the single-file
# source), GENERATOR, REFERENCE, STATEMENT_PDF (ON: build the English
# statement's PDF) and STATEMENT_WORK (pdflatex's folder).
# Out: PACKAGE_DIR, and ARCHIVE holding its files with problem.yaml and
# .timelimit at the top.
file(REMOVE_RECURSE "${PACKAGE_DIR}" "${ARCHIVE}")
file(MAKE_DIRECTORY "${PACKAGE_DIR}/data/sample" "${PACKAGE_DIR}/data/secret"
                    "${PACKAGE_DIR}/output_validators/${VALIDATOR_NAME}")

# The parts written by hand.
file(COPY "${PROBLEM_DIR}/problem.yaml" "${PROBLEM_DIR}/.timelimit"
          "${PROBLEM_DIR}/problem_statement" "${PROBLEM_DIR}/input_validators"
          "${PROBLEM_DIR}/submissions"
     DESTINATION "${PACKAGE_DIR}" PATTERN "__pycache__" EXCLUDE)
file(COPY "${PROBLEM_DIR}/data/sample/" DESTINATION "${PACKAGE_DIR}/data/sample"
     FILES_MATCHING PATTERN "*.in")

# The secret tests, then every answer from the reference solution.
execute_process(COMMAND "${GENERATOR}" "${PACKAGE_DIR}/data/secret" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The test generator failed (${failed})")
endif()
file(GLOB inputs "${PACKAGE_DIR}/data/sample/*.in" "${PACKAGE_DIR}/data/secret/*.in")
foreach(input IN LISTS inputs)
  string(REGEX REPLACE "\\.in$" ".ans" answer "${input}")
  execute_process(COMMAND "${REFERENCE}" INPUT_FILE "${input}" OUTPUT_FILE "${answer}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The reference solution failed (${failed}) on ${input}")
  endif()
endforeach()

# The English statement as problem_statement/problem.pdf (statement_pdf.tex
# says what goes into it). pdflatex is looked for on every build, so
# installing it needs no new configuration.
if(STATEMENT_PDF)
  set(install "install the Debian package texlive-latex-base (apt-get install "
              "texlive-latex-base), or configure with -DCHECKER_PROBLEM_PDF=OFF to leave the "
              "statement PDF out of the package")
  find_program(pdflatex pdflatex NO_CACHE)
  if(NOT pdflatex)
    string(CONCAT text "The problem package's statement PDF needs pdflatex, which is not "
                       "installed: " ${install})
    message(FATAL_ERROR "${text}")
  endif()
  file(REMOVE_RECURSE "${STATEMENT_WORK}")
  file(MAKE_DIRECTORY "${STATEMENT_WORK}")
  file(COPY "${PROBLEM_DIR}/statement_pdf.tex" "${PROBLEM_DIR}/problem_statement/problem.en.tex"
       DESTINATION "${STATEMENT_WORK}")
  # The time limit in seconds, as DOMjudge reads it from .timelimit.
  set(limit "")
  if(EXISTS "${PROBLEM_DIR}/.timelimit")
    file(READ "${PROBLEM_DIR}/.timelimit" limit)
    string(STRIP "${limit}" limit)
  endif()
  if(NOT limit MATCHES "^[0-9]+(\\.[0-9]+)?$")
    message(FATAL_ERROR "${PROBLEM_DIR}/.timelimit holds no time limit in seconds for the "
                        "statement PDF's heading")
  endif()
  file(WRITE "${STATEMENT_WORK}/limits.tex" "\\newcommand{\\timelimit}{${limit}}\n")
  file(GLOB samples RELATIVE "${PACKAGE_DIR}/data/sample" "${PACKAGE_DIR}/data/sample/*.in")
  list(SORT samples COMPARE NATURAL)
  set(text "")
  foreach(sample IN LISTS samples)
    string(REGEX REPLACE "\\.in$" "" name "${sample}")
    file(COPY "${PACKAGE_DIR}/data/sample/${name}.in" "${PACKAGE_DIR}/data/sample/${name}.ans"
         DESTINATION "${STATEMENT_WORK}")
    string(APPEND text "\\sample{${name}}\n")
  endforeach()
  file(WRITE "${STATEMENT_WORK}/samples.tex" "${text}")
  execute_process(COMMAND "${pdflatex}" -interaction=nonstopmode -halt-on-error statement_pdf.tex
                  WORKING_DIRECTORY "${STATEMENT_WORK}" OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed OR NOT EXISTS "${STATEMENT_WORK}/statement_pdf.pdf")
    string(CONCAT text "pdflatex could not make the statement PDF (its log: "
                       "${STATEMENT_WORK}/statement_pdf.log). If a LaTeX file is missing, "
                       ${install})
    message(FATAL_ERROR "${text}")
  endif()
  file(COPY_FILE "${STATEMENT_WORK}/statement_pdf.pdf"
       "${PACKAGE_DIR}/problem_statement/problem.pdf")
endif()

# The output validator, flat, as DOMjudge keeps it (every file by its base
# name): checker-kattis.cpp, the single-file source, and the build script that
# compiles it as C++20 for judges whose own line has an older standard.
set(problems "")
set(validator "${PACKAGE_DIR}/output_validators/${VALIDATOR_NAME}")
if(NOT EXISTS "${VALIDATOR_SOURCE}")
  string(APPEND problems "\n  there is no single-file source ${VALIDATOR_SOURCE}")
else()
  file(COPY_FILE "${VALIDATOR_SOURCE}" "${validator}/checker-kattis.cpp")
endif()
file(COPY "${PROBLEM_DIR}/output_validators/${VALIDATOR_NAME}/build" DESTINATION "${validator}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                      WORLD_EXECUTE)

include("${PROBLEM_DIR}/package_zip.cmake")
checker_package_zip("${PACKAGE_DIR}" "${ARCHIVE}" "${problems}" "Problem package")
