# The DMOJ checker module (conventions/checker_dmoj.py) against this build's
# checker-testlib, with a stand-in for the judge's classes.
checker_python_test(dmoj_checker_module ${CMAKE_CURRENT_SOURCE_DIR}/dmoj/checker_dmoj_test.py
                    ${PROJECT_SOURCE_DIR}/conventions/checker_dmoj.py $<TARGET_FILE:checker-testlib>)
