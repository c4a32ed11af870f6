# The browser build's site, in the build folder:
#   index.{html,js,wasm}       the page and the game
#   index.data                 the packed first part of the data: what the splash and the menu need
#   later/                     the rest, fetched file by file while the menu is up, the music last
#   sw.js, manifest.webmanifest, icons/   offline play and installing to a home screen
# and site-files.txt listing them; the files worth it also come brotli- and gzip-compressed.

# The add-ons were built static only; the game links them by their usual names.
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

set(WEB_DIR ${CMAKE_SOURCE_DIR}/web)
set(WEB_DATA ${CMAKE_BINARY_DIR}/web-data)
# Debian's, with its python3-fonttools and python3-pil (another python3 on PATH may lack them).
find_program(WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
find_program(OPTIPNG optipng REQUIRED)

# Which data is in which part, from the game's own tables, run under node.
add_executable(bonbonia_data_parts src/app/web/data_parts.cpp)
target_link_libraries(bonbonia_data_parts PRIVATE bonbonia_game)
# One file, the wasm inside: node would otherwise fetch() it and fail on a plain path.
target_link_options(bonbonia_data_parts PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1)
# Node is named here rather than through the toolchain's emulator setting, whose extra flag
# newer node rejects.
find_program(NODE node REQUIRED)
add_custom_command(OUTPUT ${WEB_DATA}/parts.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_DATA}
  COMMAND ${NODE} $<TARGET_FILE:bonbonia_data_parts> ${WEB_DATA}/parts.txt
  DEPENDS bonbonia_data_parts VERBATIM)

# Pictures recompressed, fonts cut down to what the game draws (web/stage_data.py). Every source
# file counts: its texts decide the fonts' characters.
file(GLOB_RECURSE TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp
     ${CMAKE_SOURCE_DIR}/src/*.h)
add_custom_command(OUTPUT ${WEB_DATA}/staged ${WEB_DATA}/later.js
  COMMAND ${WEB_PYTHON} ${WEB_DIR}/stage_data.py ${WEB_DATA}/parts.txt ${ASSET_OUT}
          ${CMAKE_SOURCE_DIR}/src ${WEB_DATA}/first ${CMAKE_BINARY_DIR}/later ${WEB_DATA}/later.js
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_DATA}/staged
  DEPENDS ${WEB_DATA}/parts.txt ${WEB_DIR}/stage_data.py ${ASSET_OUTPUTS} ${TEXT_SOURCES}
  VERBATIM)

# The game's own icon at the sizes a home screen and a browser tab ask for.
set(WEB_ICONS)
foreach(size 180 192 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${ICON_SVG}
    COMMAND ${OPTIPNG} -quiet -o2 -strip all ${png}
    DEPENDS ${ICON_SVG} VERBATIM)
  list(APPEND WEB_ICONS ${png})
endforeach()
add_custom_target(bonbonia_web_data DEPENDS ${WEB_DATA}/staged ${WEB_ICONS})

set(WEB_SOURCES src/app/web/web_main.cpp)
file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(bonbonia_web ${WEB_SOURCES} ${WEB_PLATFORM_SOURCES})
set_target_properties(bonbonia_web PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_link_libraries(bonbonia_web PRIVATE bonbonia_runners bonbonia_platform)
add_dependencies(bonbonia_web bonbonia_web_data)
target_link_options(bonbonia_web PRIVATE
  "SHELL:--preload-file ${WEB_DATA}/first@/assets"
  "SHELL:--pre-js ${WEB_DATA}/later.js"
  "SHELL:--pre-js ${WEB_DIR}/later_files.js"
  "SHELL:--shell-file ${WEB_DIR}/shell.html"
  -sALLOW_MEMORY_GROWTH=1
  -sMINIFY_HTML=0  # this emscripten's HTML minifier crashes
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_DIR}/library_funcs.json  # SDL's audio needs them
  -sEXPORTED_RUNTIME_METHODS=ccall
  -lidbfs.js)
# The data file is made at link time: link again when the page or the data changes.
set_property(TARGET bonbonia_web APPEND PROPERTY LINK_DEPENDS
  ${WEB_DIR}/shell.html ${WEB_DIR}/library_funcs.json ${WEB_DIR}/later_files.js
  ${WEB_DATA}/staged ${WEB_DATA}/later.js)
# Run on every build: it is quick when nothing changed.
add_custom_target(bonbonia_web_site ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_BINARY_DIR} -DWEB_DIR=${WEB_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
  VERBATIM)
add_dependencies(bonbonia_web_site bonbonia_web)
