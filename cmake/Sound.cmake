# Sound: every clip synthesized once, at build time, into ${CMAKE_BINARY_DIR}/sound/<name>.wav.
# The baker links the synthesizer, so a change to a recipe makes the clips again. The game reads them
# when first wanted (platform/audio/synth/ClipBank) instead of synthesizing at start.
set(BRINEWICK_SOUND_DIR ${CMAKE_BINARY_DIR}/sound)
add_executable(clip-baker tools/clip-baker/main.cpp)
target_link_libraries(clip-baker PRIVATE brinewick_game)  # the recipes are the game's (src/audio)
brinewick_warnings(clip-baker)
add_custom_command(OUTPUT ${BRINEWICK_SOUND_DIR}/clips.txt
  COMMAND clip-baker ${BRINEWICK_SOUND_DIR}
  DEPENDS clip-baker
  COMMENT "Baking the sound clips")
add_custom_target(sound_clips ALL DEPENDS ${BRINEWICK_SOUND_DIR}/clips.txt)
if(TARGET brinewick_tests)
  add_dependencies(brinewick_tests sound_clips)
  target_compile_definitions(brinewick_tests PRIVATE BRINEWICK_SOUND_DIR="${BRINEWICK_SOUND_DIR}")
endif()
