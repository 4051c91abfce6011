# Art: SVG sources rasterized by rsvg-convert at their manifest size, packed into textures.
# The atlas lands in ${CMAKE_BINARY_DIR}/art: atlas.json, the page that stays loaded (atlas.png, with the
# font's region), a page for the intro's and one for the menu's small pictures, and each big picture
# (over 512 pixels a side) in textures/. A picture whose SVG is missing, or every picture when
# rsvg-convert is missing, gets a placeholder and a warning.
add_library(atlas_packer_core STATIC tools/atlas-packer/RectPacker.cpp tools/atlas-packer/PictureSheet.cpp)
target_include_directories(atlas_packer_core PUBLIC tools/atlas-packer)
target_include_directories(atlas_packer_core SYSTEM PUBLIC /usr/include/stb)
target_link_libraries(atlas_packer_core PUBLIC nlohmann_json::nlohmann_json)
brinewick_warnings(atlas_packer_core)
add_executable(atlas-packer tools/atlas-packer/main.cpp)
target_link_libraries(atlas-packer PRIVATE atlas_packer_core)
brinewick_warnings(atlas-packer)

set(BRINEWICK_ART_SOURCE ${CMAKE_SOURCE_DIR}/assets/art)
set(BRINEWICK_ATLAS_DIR ${CMAKE_BINARY_DIR}/art)
set(art_manifest ${BRINEWICK_ART_SOURCE}/manifest.json)
# New or removed SVGs and a new manifest re-run the configuration, which lists the pictures again.
file(GLOB art_files CONFIGURE_DEPENDS ${BRINEWICK_ART_SOURCE}/*.svg ${BRINEWICK_ART_SOURCE}/*.json)
find_program(BRINEWICK_RSVG rsvg-convert)
if(EXISTS ${art_manifest})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${art_manifest})
  file(MAKE_DIRECTORY ${BRINEWICK_ATLAS_DIR}/pictures)
  file(READ ${art_manifest} manifest_text)
  string(JSON manifest_pictures GET "${manifest_text}" pictures)
  string(JSON picture_count LENGTH "${manifest_pictures}")
  set(art_rasters)
  set(art_missing)
  set(art_alone)
  math(EXPR last_picture "${picture_count} - 1")
  foreach(index RANGE ${last_picture})
    string(JSON name MEMBER "${manifest_pictures}" ${index})
    string(JSON width GET "${manifest_pictures}" ${name} width)
    string(JSON height GET "${manifest_pictures}" ${name} height)
    set(svg ${BRINEWICK_ART_SOURCE}/${name}.svg)
    set(png ${BRINEWICK_ATLAS_DIR}/pictures/${name}.png)
    if(width GREATER 512 OR height GREATER 512)
      list(APPEND art_alone ${BRINEWICK_ATLAS_DIR}/textures/${name}.png)
    endif()
    if(NOT EXISTS ${svg})
      list(APPEND art_missing ${name})
      file(REMOVE ${png})  # a picture whose source went must not live on from an old build
    elseif(BRINEWICK_RSVG)
      add_custom_command(OUTPUT ${png}
        COMMAND ${BRINEWICK_RSVG} --width=${width} --height=${height} --output=${png} ${svg}
        DEPENDS ${svg} ${art_manifest}
        COMMENT "Rasterizing ${name}.svg at ${width}x${height}")
      list(APPEND art_rasters ${png})
    endif()
  endforeach()
  if(art_missing)
    list(JOIN art_missing ", " art_missing_text)
    message(WARNING "art: no SVG yet for ${art_missing_text}: the atlas shows placeholders for them")
  endif()
  if(NOT BRINEWICK_RSVG)
    message(WARNING "rsvg-convert not found (Debian librsvg2-bin): every picture in the atlas is a placeholder")
  endif()
  # The font's 224 Latin-1 glyphs at 64 pixels take 1024 x 264; below them ~190 glyphs the shown texts
  # hold past Latin-1 (Hangul), and the white block's 8 rows.
  add_custom_command(OUTPUT ${BRINEWICK_ATLAS_DIR}/atlas.png ${BRINEWICK_ATLAS_DIR}/atlas.json
    BYPRODUCTS ${BRINEWICK_ATLAS_DIR}/atlas_intro.png ${BRINEWICK_ATLAS_DIR}/atlas_menu.png ${art_alone}
    COMMAND atlas-packer ${art_manifest} ${BRINEWICK_ATLAS_DIR}/pictures ${BRINEWICK_ATLAS_DIR}
            --reserve @font 1024x640 --page intro_ --page menu_
    DEPENDS atlas-packer ${art_rasters} ${art_manifest}
    COMMENT "Packing the picture atlas")
  add_custom_target(art_atlas ALL DEPENDS ${BRINEWICK_ATLAS_DIR}/atlas.png ${BRINEWICK_ATLAS_DIR}/atlas.json)
else()
  message(WARNING "art: ${art_manifest} is missing: no atlas, the game draws no pictures")
  add_custom_target(art_atlas)
endif()

if(TARGET brinewick_bench)
  add_dependencies(brinewick_bench art_atlas)
  target_compile_definitions(brinewick_bench PRIVATE BRINEWICK_ATLAS_DIR="${BRINEWICK_ATLAS_DIR}")
endif()
if(TARGET brinewick_tests)
  target_link_libraries(brinewick_tests PRIVATE atlas_packer_core)
  add_dependencies(brinewick_tests atlas-packer art_atlas)
  target_compile_definitions(brinewick_tests PRIVATE
    BRINEWICK_ATLAS_PACKER="$<TARGET_FILE:atlas-packer>" BRINEWICK_ATLAS_DIR="${BRINEWICK_ATLAS_DIR}")
endif()
