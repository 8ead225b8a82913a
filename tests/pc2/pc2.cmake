# checker-pc2's result file read by a model of PC^2's result-reading rules
# (tests/pc2/pc2_result_test.py, Python's XML parser in place of PC^2's), on
# the examples and on hostile outputs, against checker-kattis's judgement
# message. Without python3 the test is reported as skipped, and the reason is
# printed after the tests (CTestCustom.cmake.in).
if(CHECKER_PYTHON3)
  add_test(NAME pc2_result_file
           COMMAND ${CHECKER_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/pc2/pc2_result_test.py
                   $<TARGET_FILE:checker-pc2> $<TARGET_FILE:checker-kattis>
                   ${PROJECT_SOURCE_DIR}/examples)
else()
  add_test(NAME pc2_result_file
           COMMAND ${CMAKE_COMMAND} "-DNOTES=${checkerSkipNotes}" -DNAME=pc2_result_file
                   "-DREASON=no python3 found when the build was configured"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/skip_note.cmake)
  set_tests_properties(pc2_result_file PROPERTIES
                       SKIP_REGULAR_EXPRESSION "pc2_result_file skipped: ")
endif()
