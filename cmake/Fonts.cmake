# The font the labels are drawn with (Debian fonts-dejavu-core), and the one for the letters it lacks
# (Hangul): NanumBarunGothic Bold (Debian fonts-nanum), baked as shown. The game reads both from its data
# root's fonts/ (cmake/DataTree.cmake links them into the build tree and installs copies).
find_file(BRINEWICK_FONT_FILE DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT BRINEWICK_FONT_FILE)
  message(WARNING "DejaVuSans-Bold.ttf not found (Debian fonts-dejavu-core): labels are not drawn")
  set(BRINEWICK_FONT_FILE "")
endif()
find_file(BRINEWICK_HANGUL_FONT_FILE NanumBarunGothicBold.ttf PATHS /usr/share/fonts/truetype/nanum NO_DEFAULT_PATH)
if(NOT BRINEWICK_HANGUL_FONT_FILE)
  message(WARNING "NanumBarunGothicBold.ttf not found (Debian fonts-nanum): Korean labels show '?'")
  set(BRINEWICK_HANGUL_FONT_FILE "")
endif()
foreach(target brinewick_tests brinewick_bench)
  if(TARGET ${target})
    target_compile_definitions(${target} PRIVATE
      BRINEWICK_FONT_FILE="${BRINEWICK_FONT_FILE}" BRINEWICK_HANGUL_FONT_FILE="${BRINEWICK_HANGUL_FONT_FILE}")
  endif()
endforeach()
