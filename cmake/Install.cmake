# `cmake --install`: the program, its shipped data folder and what a desktop needs to list it.
#   bin/bonbonia
#   share/bonbonia/                       the build's assets folder (found from the binary)
#   share/applications/, share/metainfo/  the launcher entry and the software-centre record
#   share/icons/hicolor/                  the icon at 48, 128, 256 and as SVG
include(GNUInstallDirs)

set(APP_ID org.bonbonia.Bonbonia)
set(DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/bonbonia)

# The installed binary finds its data folder relative to itself, so the prefix can move.
file(RELATIVE_PATH data_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/bonbonia)
target_compile_definitions(bonbonia PRIVATE BONBONIA_DATA_FROM_BIN="${data_from_bin}"
                                            BONBONIA_VERSION="${PROJECT_VERSION}")

install(TARGETS bonbonia RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ASSET_OUT}/ DESTINATION ${DATA_SUBDIR})
install(FILES assets/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The software centre's links, settings of the build like the store link: the game's web page and
# where its screenshot (docs/screenshot.png, 720 x 1280) is published. The defaults are
# placeholders.
set(BONBONIA_HOMEPAGE "https://bonbonia.example/" CACHE STRING "The game's web page")
set(BONBONIA_SCREENSHOT_URL "https://bonbonia.example/screenshot.png" CACHE STRING
  "Where the software centre finds docs/screenshot.png")
configure_file(assets/${APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${ICON_SIZES})
  install(FILES ${ASSET_OUT}/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${APP_ID}.png)
endforeach()
install(FILES ${ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${APP_ID}.svg)
