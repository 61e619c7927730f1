# Warning flags for every target of the project (not for third-party code).
function(st_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
  if(ST_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# st_module(NAME SOURCES... ) builds engine/<name> or game/<name> as a static library.
function(st_library target)
  add_library(${target} STATIC ${ARGN})
  st_warnings(${target})
endfunction()
