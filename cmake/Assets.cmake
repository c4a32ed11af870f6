# Shipped data folder: build/assets, made from assets/ at build time.
#   art/*.svg      -> art/*.png   (rsvg-convert, Debian's librsvg2-bin)
#   levels.ini     -> levels.ini
#   DejaVu fonts   -> fonts/      (Debian's fonts-dejavu-core)
#   icons/bonbonia.svg -> icons/48.png, 128.png, 256.png
#   tune scores    -> music/*.ogg (cmake/Music.cmake)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
set(ASSET_OUTPUTS)

file(GLOB ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.svg)
foreach(svg ${ART_SOURCES})
  get_filename_component(stem ${svg} NAME_WE)
  set(png ${ASSET_OUT}/art/${stem}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSET_OUT}/art
    COMMAND ${RSVG_CONVERT} -o ${png} ${svg}
    DEPENDS ${svg} VERBATIM)
  list(APPEND ASSET_OUTPUTS ${png})
endforeach()

file(GLOB DATA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.ini)
foreach(src ${DATA_SOURCES})
  get_filename_component(name ${src} NAME)
  add_custom_command(OUTPUT ${ASSET_OUT}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${ASSET_OUT}/${name}
    DEPENDS ${src} VERBATIM)
  list(APPEND ASSET_OUTPUTS ${ASSET_OUT}/${name})
endforeach()

set(DEJAVU_DIR /usr/share/fonts/truetype/dejavu)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf)
  if(NOT EXISTS ${DEJAVU_DIR}/${font})
    message(FATAL_ERROR "${DEJAVU_DIR}/${font} is missing: apt-get install fonts-dejavu-core")
  endif()
  add_custom_command(OUTPUT ${ASSET_OUT}/fonts/${font}
    COMMAND ${CMAKE_COMMAND} -E copy ${DEJAVU_DIR}/${font} ${ASSET_OUT}/fonts/${font}
    DEPENDS ${DEJAVU_DIR}/${font} VERBATIM)
  list(APPEND ASSET_OUTPUTS ${ASSET_OUT}/fonts/${font})
endforeach()

# The program's icon: assets/icons/bonbonia.svg -> icons/<size>.png, for the window and the
# desktop's icon theme.
set(ICON_SVG ${CMAKE_SOURCE_DIR}/assets/icons/bonbonia.svg)
set(ICON_SIZES 48 128 256)
foreach(size ${ICON_SIZES})
  set(png ${ASSET_OUT}/icons/${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSET_OUT}/icons
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${ICON_SVG}
    DEPENDS ${ICON_SVG} VERBATIM)
  list(APPEND ASSET_OUTPUTS ${png})
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/Music.cmake)

add_custom_target(bonbonia_assets ALL DEPENDS ${ASSET_OUTPUTS})
