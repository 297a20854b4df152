# The browser build, configured by scripts/build-web.sh with emcmake: the libraries come compiled for
# the browser from the web cache's prefix; the game becomes build-web/web/index.html with its wasm and
# its packed data.
if(NOT ZORVIK_WEB_PREFIX)
  message(FATAL_ERROR "the web build needs -DZORVIK_WEB_PREFIX (run scripts/build-web.sh)")
endif()
set(ZORVIK_SERVER OFF CACHE BOOL "" FORCE)
set(ZORVIK_BENCH OFF CACHE BOOL "" FORCE)
set(ZORVIK_DESKTOP ON CACHE BOOL "" FORCE)  # SDL2 and GLES 3.0 run in the browser as they are
list(APPEND CMAKE_FIND_ROOT_PATH ${ZORVIK_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${ZORVIK_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# nlohmann-json is headers only; the prefix holds them.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${ZORVIK_WEB_PREFIX}/include)
# The game reports bad input with exceptions (JSON, numbers): keep them working in the browser.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(ZORVIK_WEB_FONTS /usr/share/fonts/truetype/noto CACHE PATH "Where the Noto fonts are")
set(ZORVIK_WEB_CJK_FONTS /usr/share/fonts/opentype/noto CACHE PATH "Where the Noto CJK fonts are")

function(zorvik_web_page target)
  set(web ${CMAKE_BINARY_DIR}/web)
  set(shell ${CMAKE_SOURCE_DIR}/src/platform/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${web})
  # The Latin, Cyrillic and Arabic fonts are packed where the desktop finds them; the CJK collections
  # (about 40 MB) stay out of the first download.
  set(packed)
  foreach(font NotoSans-Regular NotoSans-Bold NotoSansArabic-Regular NotoSansArabic-Bold)
    list(APPEND packed "SHELL:--preload-file ${ZORVIK_WEB_FONTS}/${font}.ttf@/usr/share/fonts/truetype/noto/${font}.ttf")
  endforeach()
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -lwebsocket.js -sEXIT_RUNTIME=0 -sDISABLE_EXCEPTION_CATCHING=0
    -sENVIRONMENT=web -sMINIFY_HTML=0 "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']"
    "SHELL:--shell-file ${shell}/shell.html" "SHELL:--pre-js ${shell}/web_shell.js" ${packed})
  # The browser test reads the profile through FS.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell}/shell.html ${shell}/web_shell.js)
  # The CJK collections sit beside the page, fetched the first time a CJK language or text needs them.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZORVIK_WEB_CJK_FONTS}/NotoSansCJK-Regular.ttc
            ${ZORVIK_WEB_CJK_FONTS}/NotoSansCJK-Bold.ttc ${web}/fonts/
    VERBATIM)
endfunction()
