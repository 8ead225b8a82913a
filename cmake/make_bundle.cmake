# Packs the release bundle; run by the target bundle (cmake/release_bundle.cmake).
# In: MANIFEST (what the bundle holds, one file or folder a line: its name in
# the bundle, a file's with the folders it lies in, a TAB, its source),
# OUTPUT_DIR, BUNDLE_NAME. Out: OUTPUT_DIR/BUNDLE_NAME.zip holding one folder
# BUNDLE_NAME.
file(STRINGS "${MANIFEST}" entries)
set(folder "${OUTPUT_DIR}/${BUNDLE_NAME}")
set(archive "${OUTPUT_DIR}/${BUNDLE_NAME}.zip")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "\t.*" "" name "${entry}")
  string(REGEX REPLACE "^[^\t]*\t" "" source "${entry}")
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "Missing for the bundle: ${source}")
  endif()
endforeach()

file(REMOVE_RECURSE "${folder}" "${archive}")
file(MAKE_DIRECTORY "${folder}")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "\t.*" "" name "${entry}")
  string(REGEX REPLACE "^[^\t]*\t" "" source "${entry}")
  if(IS_DIRECTORY "${source}")
    file(COPY "${source}/" DESTINATION "${folder}/${name}")
  else()
    # With its permissions: the programs and scripts stay executable.
    get_filename_component(parent "${folder}/${name}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(COPY_FILE "${source}" "${folder}/${name}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${archive}" --format=zip "${BUNDLE_NAME}"
                WORKING_DIRECTORY "${OUTPUT_DIR}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not write ${archive}")
endif()
message(STATUS "Bundle: ${archive}")
