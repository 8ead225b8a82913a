# checker-pc2's result file read by a model of PC^2's result-reading rules
# (tests/pc2/pc2_result_test.py, Python's XML parser in place of PC^2's), on
# the examples and on hostile outputs, against checker-kattis's judgement
# message.
checker_python_test(pc2_result_file ${CMAKE_CURRENT_SOURCE_DIR}/pc2/pc2_result_test.py
                    $<TARGET_FILE:checker-pc2> $<TARGET_FILE:checker-kattis>
                    ${PROJECT_SOURCE_DIR}/examples)
