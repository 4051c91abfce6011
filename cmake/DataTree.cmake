# The data root (platform/files/DataRoot): the programs find their data in the same layout next to them
# in the build tree and under PREFIX/share/brinewick once installed: assets/ (config, levels, language
# tables), art/ (the atlas), sound/ (the baked clips) and fonts/. The build makes art/ and sound/ in the
# build tree; assets/ and the fonts are linked there, so that no program holds a path of this machine.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
set(shipped_fonts)
foreach(font ${BRINEWICK_FONT_FILE} ${BRINEWICK_HANGUL_FONT_FILE})
  get_filename_component(name ${font} NAME)
  get_filename_component(real ${font} REALPATH)
  file(CREATE_LINK ${real} ${CMAKE_BINARY_DIR}/fonts/${name} SYMBOLIC)
  list(APPEND shipped_fonts ${real})
endforeach()

# `cmake --install BUILD --prefix PREFIX`: the programs in PREFIX/bin, their data in PREFIX/share/brinewick,
# the menu entry and its icon where desktops look for them.
include(GNUInstallDirs)
set(data_destination ${CMAKE_INSTALL_DATADIR}/brinewick)
set(installed_programs brinewick-sim brinewick-save)
if(TARGET brinewick)
  list(APPEND installed_programs brinewick)
endif()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/config.json assets/levels.json DESTINATION ${data_destination}/assets)
install(DIRECTORY assets/Glossaria assets/I18n DESTINATION ${data_destination}/assets)
install(DIRECTORY ${BRINEWICK_ATLAS_DIR}/ DESTINATION ${data_destination}/art PATTERN pictures EXCLUDE)
install(DIRECTORY ${BRINEWICK_SOUND_DIR}/ DESTINATION ${data_destination}/sound)
install(FILES ${shipped_fonts} DESTINATION ${data_destination}/fonts)
install(FILES packaging/brinewick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon: the game's boat from its own art, rasterized square.
set(icon ${CMAKE_BINARY_DIR}/packaging/brinewick.png)
if(BRINEWICK_RSVG)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${BRINEWICK_RSVG} --width=256 --height=256 --keep-aspect-ratio --output=${icon}
            ${BRINEWICK_ART_SOURCE}/menu_perk_boat.svg
    DEPENDS ${BRINEWICK_ART_SOURCE}/menu_perk_boat.svg
    COMMENT "Rasterizing the icon")
  add_custom_target(icon ALL DEPENDS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
