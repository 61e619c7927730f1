# Warning flags for every target of the project (not for third-party code).
function(st_warnings target)
  # Clang (emscripten's, the fuzzer's) names GCC's local shadowing warning differently.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                         $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local> -Wnon-virtual-dtor)
  if(ST_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# st_module(NAME SOURCES... ) builds engine/<name> or game/<name> as a static library.
function(st_library target)
  add_library(${target} STATIC ${ARGN})
  st_warnings(${target})
endfunction()
