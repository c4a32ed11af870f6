# The four tunes: tools/music/scores/tuneN.score -> music/tuneN.ogg in the shipped data folder,
# rendered with Debian's fluidsynth and the TimGM6mb General MIDI soundfont.
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2)
if(NOT EXISTS ${SOUNDFONT})
  message(FATAL_ERROR "${SOUNDFONT} is missing: apt-get install timgm6mb-soundfont")
endif()

# The browser build's tunes are encoded smaller, for a phone's download (render.sh says how).
set(MUSIC_ENCODING native)
if(EMSCRIPTEN)
  set(MUSIC_ENCODING web)
endif()

file(GLOB SCORES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/music/scores/*.score)
foreach(score ${SCORES})
  get_filename_component(stem ${score} NAME_WE)
  set(ogg ${ASSET_OUT}/music/${stem}.ogg)
  add_custom_command(OUTPUT ${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSET_OUT}/music
    COMMAND ${CMAKE_SOURCE_DIR}/tools/music/render.sh ${score} ${SOUNDFONT} ${ogg} ${MUSIC_ENCODING}
    DEPENDS ${score} ${CMAKE_SOURCE_DIR}/tools/music/render.sh
            ${CMAKE_SOURCE_DIR}/tools/music/score2midi.py
    VERBATIM)
  list(APPEND ASSET_OUTPUTS ${ogg})
endforeach()
