# The browser build (emscripten): the libraries come from the prefix tools/web/deps.sh builds
# (ST_WEB_DEPS), GL is emscripten's GL ES 3 over WebGL2, and the program is a page with its data
# packed beside it. Included only when the toolchain is emscripten's.
set(ST_WEB_DEPS "" CACHE PATH "Prefix of the web build's libraries (tools/web/deps.sh prints it)")
if(NOT ST_WEB_DEPS OR NOT EXISTS "${ST_WEB_DEPS}/lib/pkgconfig")
  message(FATAL_ERROR "The web build needs -DST_WEB_DEPS=<prefix from tools/web/deps.sh>; tools/web/build.sh passes it")
endif()
# The toolchain searches only its own sysroot; the prefix joins it, and pkg-config reads only it.
list(APPEND CMAKE_FIND_ROOT_PATH "${ST_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${ST_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${ST_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The game throws and catches (bad saves, bad data files); wasm needs that asked for.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# GL ES 3 headers and WebGL2 come with emscripten: no loader. The desktop's epoxy target stands empty.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)

# The data is packed at the same paths the desktop reads it from, so no path differs in the code.
set(ST_ASSET_DIR "/assets")
set(ST_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

# st_web_page(TARGET) makes TARGET a page: TARGET.html from tools/web/shell.html, with .js, .wasm and
# the packed data (.data) beside it.
function(st_web_page target)
  set(shell ${CMAKE_SOURCE_DIR}/tools/web/shell.html)
  set(packed "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets")
  foreach(font ${ST_WEB_FONTS})
    if(NOT EXISTS ${font})
      message(FATAL_ERROR "The web build packs ${font}; install fonts-dejavu-core")
    endif()
    list(APPEND packed "--preload-file=${font}@${font}")
  endforeach()
  set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_DEPENDS "${shell}")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    # emscripten 3.1.6 calls its HTML minifier with a malformed command line and fails the link.
    -sMINIFY_HTML=0
    # emscripten 3.1.6's socket calls (the reachability probe) need these two from libc, and fail
    # the link unless they are exported.
    -sEXPORTED_FUNCTIONS=_main,_htons,_ntohs
    # SDL's browser audio calls these from its inline JavaScript, which the linker cannot see. They
    # are read from a file, as their names start with a dollar sign that no shell should meet.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/sdl-js-functions.json
    --shell-file=${shell} ${packed})
endfunction()
