# Shown texts: every text the game can show (tools/shown-text), which the web build cuts its fonts to.
set(BRINEWICK_SHOWN_TEXT ${CMAKE_BINARY_DIR}/shown-text.txt)
add_executable(shown-text tools/shown-text/main.cpp)
target_link_libraries(shown-text PRIVATE brinewick_game)
brinewick_warnings(shown-text)
file(GLOB shown_text_sources CONFIGURE_DEPENDS assets/Glossaria/Lang/*.xml assets/I18n/*.txt)
add_custom_command(OUTPUT ${BRINEWICK_SHOWN_TEXT}
  COMMAND shown-text ${CMAKE_SOURCE_DIR}/assets ${BRINEWICK_SHOWN_TEXT}
  DEPENDS shown-text ${shown_text_sources}
  COMMENT "Listing every text the game can show")
add_custom_target(shown_text ALL DEPENDS ${BRINEWICK_SHOWN_TEXT})
if(TARGET brinewick_tests)
  add_dependencies(brinewick_tests shown_text)
  target_compile_definitions(brinewick_tests PRIVATE BRINEWICK_SHOWN_TEXT="${BRINEWICK_SHOWN_TEXT}")
  # The web build's cut of both fonts, made as it makes it, holds a glyph for every letter of the list.
  find_program(BRINEWICK_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)  # the one with fontTools
  add_test(NAME WebFonts.HoldEveryShownLetter
    COMMAND ${BRINEWICK_DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/shown-text/cut_fonts.py ${BRINEWICK_SHOWN_TEXT}
            ${BRINEWICK_FONT_FILE} ${BRINEWICK_HANGUL_FONT_FILE} ${CMAKE_BINARY_DIR}/web-fonts-check)
endif()
