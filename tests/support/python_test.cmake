# checker_python_test(NAME SCRIPT ARGS...): a test that python3 runs, SCRIPT
# with the arguments. Without python3 the test is reported as skipped, and
# the reason is printed after the tests (CTestCustom.cmake.in).
find_program(CHECKER_PYTHON3 python3)

function(checker_python_test name script)
  if(CHECKER_PYTHON3)
    add_test(NAME ${name} COMMAND ${CHECKER_PYTHON3} ${script} ${ARGN})
  else()
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} "-DNOTES=${checkerSkipNotes}" -DNAME=${name}
                     "-DREASON=no python3 found when the build was configured"
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/skip_note.cmake)
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "${name} skipped: ")
  endif()
endfunction()
