# Two testing systems' own checker-reading code on our programs, each built
# from its single-file source with that system's own compiler line
# (tests/judges/judges_test.py): SIO2's sioworkers through sio2-check, on
# checker-sio2; HydroOJ's hydrojudge through hydro-check, on checker-testlib
# and checker-kattis with the types testlib and kattis. The tools are kept
# outside the repository, in CHECKER_JUDGE_TOOLS; where a tool or what it
# runs on is missing, its test is skipped with the reason.
set(CHECKER_JUDGE_TOOLS "${PROJECT_SOURCE_DIR}/../shared/tools" CACHE PATH
    "The folder holding sio2-check and hydro-check")
find_program(CHECKER_NODE node)
find_program(CHECKER_NPM npm)

# Each program as the system compiles it, in a folder of its own, and for
# those with a language line once more with the line set to English, as a
# jury would set it.
set(judgeBin "${CMAKE_CURRENT_BINARY_DIR}/judge_programs")
set(judgeBuilt "")
# checker_judge_program(<program> <languages> <file the system compiles>
#                       <its compiler line, writing foo>...)
function(checker_judge_program program languages file)
  foreach(language IN LISTS languages)
    set(dir "${judgeBin}/${program}-${language}")
    # The compiler line runs there, so the folder is made now.
    file(MAKE_DIRECTORY "${dir}")
    set(edit "")
    if(language STREQUAL "english")
      set(edit COMMAND "${CMAKE_COMMAND}" "-DFILE=${dir}/${file}"
                       -P "${CMAKE_CURRENT_LIST_DIR}/english.cmake")
    endif()
    add_custom_command(OUTPUT "${dir}/${program}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_BINARY_DIR}/single/${program}.cpp" "${dir}/${file}"
      ${edit}
      COMMAND ${ARGN}
      COMMAND "${CMAKE_COMMAND}" -E rename "${dir}/foo" "${dir}/${program}"
      WORKING_DIRECTORY "${dir}"
      DEPENDS "${CMAKE_BINARY_DIR}/single/${program}.cpp" ${program}_single_source
              "${CMAKE_CURRENT_LIST_DIR}/english.cmake"
      COMMENT "Compiling ${program}.cpp (${language}) as its testing system does"
      VERBATIM)
    list(APPEND judgeBuilt "${dir}/${program}")
  endforeach()
  set(judgeBuilt "${judgeBuilt}" PARENT_SCOPE)
endfunction()
if(TARGET single_source AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # SIO2: prog/<short>chk.cpp, by sioworkers' line for C++.
  checker_judge_program(checker-sio2 "russian;english" chk.cpp
    "${CMAKE_CXX_COMPILER}" chk.cpp -o foo -std=c++23 -static -O3 -s)
  # HydroOJ's cc.cc20o2.
  set(hydroLine "${CMAKE_CXX_COMPILER}" -Wall -std=c++20 -o foo foo.cc -lm -O2)
  checker_judge_program(checker-testlib russian foo.cc ${hydroLine})
  checker_judge_program(checker-kattis "russian;english" foo.cc ${hydroLine})
  add_custom_target(judge_programs ALL DEPENDS ${judgeBuilt})
endif()

function(checker_judge_test name reason)
  if(reason STREQUAL "")
    add_test(NAME ${name} COMMAND ${CHECKER_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/judges_test.py ${ARGN})
    # A tool that cannot set itself up here (hydro-check without the npm
    # registry) skips the test, with the reason.
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "${name} skipped: "
                         ENVIRONMENT "CHECKER_SKIP_NOTES=${checkerSkipNotes};CHECKER_TEST_NAME=${name}")
  else()
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} "-DNOTES=${checkerSkipNotes}" -DNAME=${name}
                     "-DREASON=${reason}" -P ${CMAKE_CURRENT_LIST_DIR}/../support/skip_note.cmake)
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "${name} skipped: ")
  endif()
endfunction()

function(checker_judge_reason result tool)
  set(reason "")
  if(NOT CHECKER_PYTHON3)
    set(reason "no python3 found when the build was configured")
  elseif(NOT TARGET judge_programs)
    set(reason "the single-file sources are not made in this build, or the compiler is not g++")
  elseif(NOT EXISTS "${CHECKER_JUDGE_TOOLS}/${tool}")
    set(reason "no ${tool} in ${CHECKER_JUDGE_TOOLS} (CHECKER_JUDGE_TOOLS)")
  endif()
  foreach(needed IN LISTS ARGN)
    if(reason STREQUAL "" AND NOT CHECKER_${needed})
      string(TOLOWER "${needed}" program)
      set(reason "no ${program} found when the build was configured, which ${tool} runs on")
    endif()
  endforeach()
  set(${result} "${reason}" PARENT_SCOPE)
endfunction()

checker_judge_reason(reason sio2-check)
checker_judge_test(sio2_checker "${reason}" sio2 "${CHECKER_JUDGE_TOOLS}/sio2-check" "${judgeBin}"
                   $<TARGET_FILE:checker-kattis> ${PROJECT_SOURCE_DIR}/examples)
checker_judge_reason(reason hydro-check NODE NPM)
checker_judge_test(hydro_checkers "${reason}" hydro "${CHECKER_JUDGE_TOOLS}/hydro-check"
                   "${judgeBin}" $<TARGET_FILE:checker-kattis> ${PROJECT_SOURCE_DIR}/examples)
