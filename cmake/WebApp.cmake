# The browser build's page: build-web/index.{html,js,wasm,data}.

# The add-ons were built static only; the game links them by their usual names.
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp src/platform/web/*.cpp)
add_executable(bonbonia_web ${WEB_SOURCES})
set_target_properties(bonbonia_web PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_link_libraries(bonbonia_web PRIVATE bonbonia_runners bonbonia_platform)
add_dependencies(bonbonia_web bonbonia_assets)
set(WEB_DIR ${CMAKE_SOURCE_DIR}/web)
target_link_options(bonbonia_web PRIVATE
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets"
  "SHELL:--shell-file ${WEB_DIR}/shell.html"
  -sALLOW_MEMORY_GROWTH=1
  -sMINIFY_HTML=0  # this emscripten's HTML minifier crashes
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_DIR}/library_funcs.json  # SDL's audio needs them
  -sEXPORTED_RUNTIME_METHODS=ccall
  -lidbfs.js)
# The data file is made at link time: link again when the page or an asset changes.
set_property(TARGET bonbonia_web APPEND PROPERTY LINK_DEPENDS
  ${WEB_DIR}/shell.html ${WEB_DIR}/library_funcs.json ${ASSET_OUTPUTS})
