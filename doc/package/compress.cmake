# Run by CPack between staging the install tree and building the package:
# Debian keeps manual pages and changelogs compressed with gzip -9n.
file(GLOB_RECURSE pages LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man*/*")
file(GLOB_RECURSE changelogs LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog")
foreach(file IN LISTS pages changelogs)
  if(NOT file MATCHES "\\.gz$" AND NOT IS_SYMLINK "${file}")
    execute_process(COMMAND gzip -9 -n -f "${file}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "gzip failed on ${file}")
    endif()
  endif()
endforeach()
