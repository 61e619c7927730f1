# st_check_includes(NAME LAYER FILES... ALLOWED folders... [STD_ONLY]) adds the target NAME_includes,
# a build step that fails when one of FILES includes a folder of engine/ or game/ outside LAYER
# and ALLOWED ("engine" allows every engine folder); with STD_ONLY, also any library header but the
# standard library's, nlohmann's and glm's. It reruns only when a file changes.
function(st_check_includes name layer)
  cmake_parse_arguments(C "STD_ONLY" "" "ALLOWED;FILES" ${ARGN})
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}-files.txt)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}-includes.checked)
  string(JOIN "\n" listed ${C_FILES})
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${listed}\n")
  set(system "")
  if(C_STD_ONLY)
    set(system std)
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} "-DALLOWED=${C_ALLOWED}" -DSYSTEM=${system} -DFILES=${list_file}
            -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${C_FILES} ${list_file} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${layer}"
    VERBATIM)
  add_custom_target(${name}_includes ALL DEPENDS ${stamp})
endfunction()
