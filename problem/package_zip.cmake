# problem/package_zip.cmake: the last step of both package scripts
# (make_package.cmake and make_package_2025_09.cmake), included by them.
# A judge takes the package as it is: nothing in it may point elsewhere. The
# package's folder is refused with every problem found so far (PROBLEMS) and
# every symbolic link in it; else it is written into ARCHIVE as a zip, and
# DESCRIPTION names it in the closing line.
function(checker_package_zip package archive problems description)
  file(GLOB_RECURSE everything LIST_DIRECTORIES true "${package}/*")
  foreach(path IN LISTS everything)
    if(IS_SYMLINK "${path}")
      string(APPEND problems "\n  ${path} is a symbolic link")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "The package in ${package} is not complete:${problems}")
  endif()

  file(GLOB entries RELATIVE "${package}" "${package}/*")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${archive}" --format=zip ${entries}
                  WORKING_DIRECTORY "${package}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not write ${archive}")
  endif()
  message(STATUS "${description}: ${package} and ${archive}")
endfunction()
