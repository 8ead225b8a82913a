# Packs the release bundle; run by the target bundle (cmake/release_bundle.cmake).
# In: LINUX_PROGRAMS, WINDOWS_PROGRAMS and SINGLE_SOURCES (paths joined by
# "|"; the single-file sources may be none), LINUX_STATIC,
# SOURCE_DIR, OUTPUT_DIR, BUNDLE_NAME. Out: OUTPUT_DIR/BUNDLE_NAME.zip holding
# one folder BUNDLE_NAME.
if(NOT LINUX_STATIC)
  message(FATAL_ERROR "The bundle needs the statically linked checker: configure with "
                      "-DCHECKER_STATIC=ON and without CHECKER_SANITIZE.")
endif()
string(REPLACE "|" ";" programs "${LINUX_PROGRAMS}|${WINDOWS_PROGRAMS}")
if(SINGLE_SOURCES)
  string(REPLACE "|" ";" singleSources "${SINGLE_SOURCES}")
  list(APPEND programs ${singleSources})
endif()
# The DMOJ checker module goes beside the programs: it runs checker-testlib
# from its own folder.
set(dmojModule "${SOURCE_DIR}/conventions/checker_dmoj.py")
foreach(file IN LISTS programs ITEMS "${dmojModule}" "${SOURCE_DIR}/README.md"
                                     "${SOURCE_DIR}/docs/user-guide.md")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "Missing for the bundle: ${file}")
  endif()
endforeach()

set(folder "${OUTPUT_DIR}/${BUNDLE_NAME}")
set(archive "${OUTPUT_DIR}/${BUNDLE_NAME}.zip")
file(REMOVE_RECURSE "${folder}" "${archive}")
file(MAKE_DIRECTORY "${folder}")
file(COPY ${programs} "${dmojModule}" "${SOURCE_DIR}/README.md"
          "${SOURCE_DIR}/docs/user-guide.md" "${SOURCE_DIR}/examples"
     DESTINATION "${folder}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${archive}" --format=zip "${BUNDLE_NAME}"
                WORKING_DIRECTORY "${OUTPUT_DIR}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not write ${archive}")
endif()
message(STATUS "Bundle: ${archive}")
