# The DMOJ checker module (conventions/checker_dmoj.py) against this build's
# checker-testlib, with a stand-in for the judge's classes. Without python3
# the test is reported as skipped, and the reason is printed after the tests
# (CTestCustom.cmake.in).
find_program(CHECKER_PYTHON3 python3)
if(CHECKER_PYTHON3)
  add_test(NAME dmoj_checker_module
           COMMAND ${CHECKER_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/dmoj/checker_dmoj_test.py
                   ${PROJECT_SOURCE_DIR}/conventions/checker_dmoj.py $<TARGET_FILE:checker-testlib>)
else()
  add_test(NAME dmoj_checker_module
           COMMAND ${CMAKE_COMMAND} "-DNOTES=${checkerSkipNotes}" -DNAME=dmoj_checker_module
                   "-DREASON=no python3 found when the build was configured"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/skip_note.cmake)
  set_tests_properties(dmoj_checker_module PROPERTIES
                       SKIP_REGULAR_EXPRESSION "dmoj_checker_module skipped: ")
endif()
