# The browser build (tools/web): SDL2, its add-ons and the header-only libraries come from
# cmake/web-deps.sh's prefix.
set(BONBONIA_WEB_DEPS "" CACHE PATH "Prefix holding SDL2 and its add-ons built for the browser")
if(NOT IS_DIRECTORY "${BONBONIA_WEB_DEPS}/lib/cmake/SDL2")
  message(FATAL_ERROR "BONBONIA_WEB_DEPS must name cmake/web-deps.sh's prefix (tools/web does it)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${BONBONIA_WEB_DEPS}")
list(PREPEND CMAKE_PREFIX_PATH "${BONBONIA_WEB_DEPS}")

# SDL2_image's config asks for JPEG and PNG targets; its built-in decoder needs neither.
foreach(stand_in JPEG::JPEG PNG::PNG)
  add_library(${stand_in} INTERFACE IMPORTED)
endforeach()
