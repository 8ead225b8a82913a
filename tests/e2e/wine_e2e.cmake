# checker.exe and the other programs with a Windows build (checker-testlib.exe,
# checker-ejudge.exe, checker-pc2.exe: the record, cmake/programs.cmake) under Wine on the
# shared end-to-end cases. One CTest entry: a single Wine server serves every
# run. Without wine or checker.exe it is reported as skipped, and the reason
# is printed after the tests (CTestCustom.cmake.in).
find_program(CHECKER_WINE wine)
find_program(CHECKER_WINESERVER wineserver)
set(CHECKER_WINDOWS_PROGRAM "${CMAKE_BINARY_DIR}/windows/bin/checker.exe"
    CACHE FILEPATH "The checker.exe that the Wine tests run (default: the target checker_exe)")

add_executable(wine_e2e_tests e2e/process_runner.cpp e2e/verdict_cases.cpp
                              e2e/convention_cases.cpp e2e/wine_session.cpp
                              e2e/wine_e2e_test.cpp)
target_link_libraries(wine_e2e_tests PRIVATE test_support gtest_misuse gtest_skip_note GTest::gtest_main
                                             util checker_program_list)
target_compile_definitions(wine_e2e_tests PRIVATE
  CHECKER_WINE="${CHECKER_WINE}"
  CHECKER_WINESERVER="${CHECKER_WINESERVER}"
  CHECKER_WINDOWS_PROGRAM="${CHECKER_WINDOWS_PROGRAM}"
  CHECKER_WINE_PREFIX="${CMAKE_BINARY_DIR}/wineprefix"
  EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples"
  SEEING_WHY_SVG="${PROJECT_SOURCE_DIR}/docs/seeing-why.svg")
# checker-explain.exe is held to the Linux build's checker-explain.
add_dependencies(wine_e2e_tests checker-explain)
add_test(NAME wine_e2e_tests COMMAND wine_e2e_tests)
set_tests_properties(wine_e2e_tests PROPERTIES SKIP_REGULAR_EXPRESSION "wine_e2e_tests skipped: "
                                               ENVIRONMENT "${checkerSkipNoteEnvironment}")
