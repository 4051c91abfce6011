# The web build: the game as WebAssembly for a page (em++ from Debian's emscripten, `cmake --preset web`).
# The page, its .js, .wasm and packaged data land in build/web; the atlas comes from the host build
# (BRINEWICK_ATLAS_DIR), since the packer and rsvg-convert run on the build machine.
set(BRINEWICK_WEB_OUTPUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page and its files go")
set(BRINEWICK_ATLAS_DIR ${CMAKE_SOURCE_DIR}/build/default/art CACHE PATH "The host build's atlas folder")
set(BRINEWICK_SOUND_DIR ${CMAKE_SOURCE_DIR}/build/default/sound CACHE PATH "The host build's baked sound clips")
set(BRINEWICK_WEB_OPT -Oz CACHE STRING "Optimisation level of the web build (-Oz or -O3)")
option(BRINEWICK_WEB_LTO "Link-time optimisation of the web build" ON)

# Only the header-only libraries are taken from the host's /usr/include, each through its own link, so
# that the host's C library headers never shadow emscripten's.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(library rapidjson stb rapidxml)
  if(EXISTS /usr/include/${library} AND NOT EXISTS ${host_headers}/${library})
    file(CREATE_LINK /usr/include/${library} ${host_headers}/${library} SYMBOLIC)
  endif()
endforeach()

# Its libc++ has coroutines only under std::experimental (platform/loop/Coroutine.h picks them).
set(web_flags ${BRINEWICK_WEB_OPT} -fwasm-exceptions)
if(BRINEWICK_WEB_LTO)
  list(APPEND web_flags -flto)
endif()
# No RTTI: its type names and type info objects (most of them std::function's lambdas) were a third of the
# data section. Nothing asks for it: components are told apart by ComponentType, and the thrown types keep
# the type info exceptions need.
add_compile_options(-Wno-deprecated-experimental-coroutine -fno-rtti
  "SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/backend/web/StdCompat.h")
add_compile_options(${web_flags})
add_link_options(${web_flags})

file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS
  src/platform/*.cpp src/progress/*.cpp src/match/*.cpp src/audio/*.cpp src/menu/*.cpp src/config/*.cpp src/services/*.cpp
  src/localization/*.cpp src/tutorial/*.cpp src/scenes/*.cpp src/shell/*.cpp)
# The other backends, curl and libpng stay out (the browser decodes the pictures); the bots are shared
# with the simulator (the page's autoplay).
list(FILTER web_sources EXCLUDE REGEX "src/platform/(backend/(desktop|native|headless)|render/png)/")
list(APPEND web_sources src/simulation/Bot.cpp src/simulation/MatchPilot.cpp)

# Both fonts cut down to what the game shows, a small part of their size on the wire: the labels' font to
# Latin-1 (the renderer bakes it all) and the other letters the game shows, the Hangul font to the letters
# the game shows. What the game shows is listed by the host build's shown-text tool, from the same
# tables, locales, captions, picker names and number formats the game reads; the cut fails when a letter
# of the list is in neither font. Without fontTools (Debian fonttools), the whole fonts.
set(BRINEWICK_SHOWN_TEXT ${CMAKE_SOURCE_DIR}/build/default/shown-text.txt CACHE FILEPATH
    "The host build's list of every text the game can show")
set(font_source /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(font ${CMAKE_BINARY_DIR}/DejaVuSans-Bold.ttf)
set(hangul_source /usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf)
set(hangul_font ${CMAKE_BINARY_DIR}/NanumBarunGothicBold.ttf)
find_program(BRINEWICK_PYFTSUBSET pyftsubset)
find_program(BRINEWICK_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)  # the one with fontTools
if(BRINEWICK_PYFTSUBSET AND BRINEWICK_DEBIAN_PYTHON)
  add_custom_command(OUTPUT ${font} ${hangul_font}
    COMMAND ${BRINEWICK_DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/shown-text/cut_fonts.py ${BRINEWICK_SHOWN_TEXT}
            ${font_source} ${hangul_source} ${CMAKE_BINARY_DIR}
    DEPENDS ${font_source} ${hangul_source} ${BRINEWICK_SHOWN_TEXT} ${CMAKE_SOURCE_DIR}/tools/shown-text/cut_fonts.py
    COMMENT "Cutting the fonts down to the letters the game shows")
else()
  message(WARNING "fontTools not found (Debian fonttools): the web build packages the whole fonts")
  add_custom_command(OUTPUT ${font} ${hangul_font}
    COMMAND ${CMAKE_COMMAND} -E copy ${font_source} ${font}
    COMMAND ${CMAKE_COMMAND} -E copy ${hangul_source} ${hangul_font}
    DEPENDS ${font_source} ${hangul_source})
endif()
add_custom_target(web_font DEPENDS ${font} ${hangul_font})
# What the page preloads (its .data package): what the first frame draws and reads. One line per file.
set(packaged
  ${CMAKE_SOURCE_DIR}/assets/config.json@/assets/config.json
  ${CMAKE_SOURCE_DIR}/assets/levels.json@/assets/levels.json
  ${BRINEWICK_ATLAS_DIR}/atlas.png@/assets/art/atlas.png
  ${BRINEWICK_ATLAS_DIR}/atlas_intro.png@/assets/art/atlas_intro.png
  ${BRINEWICK_ATLAS_DIR}/atlas.json@/assets/art/atlas.json
  ${BRINEWICK_ATLAS_DIR}/textures/intro_crew.png@/assets/art/textures/intro_crew.png
  ${BRINEWICK_ATLAS_DIR}/textures/intro_logo.png@/assets/art/textures/intro_logo.png
  ${BRINEWICK_ATLAS_DIR}/textures/intro_ship.png@/assets/art/textures/intro_ship.png
  ${BRINEWICK_ATLAS_DIR}/textures/intro_bar_back.png@/assets/art/textures/intro_bar_back.png
  ${BRINEWICK_ATLAS_DIR}/textures/intro_bar_fill.png@/assets/art/textures/intro_bar_fill.png
  ${CMAKE_SOURCE_DIR}/assets/Glossaria@/assets/Glossaria
  ${CMAKE_SOURCE_DIR}/assets/I18n@/assets/I18n
  ${font}@/assets/DejaVuSans-Bold.ttf
  ${hangul_font}@/assets/NanumBarunGothicBold.ttf)
set(preload)
foreach(entry ${packaged})
  list(APPEND preload "SHELL:--preload-file ${entry}")
endforeach()

# Everything else is fetched when a scene first draws or plays it, from build/web/assets: the other pages
# and pictures as they are (backend/web/WebFileFetcher), the clips as Ogg Vorbis (oggenc, Debian
# vorbis-tools), which the browser decodes (WebSpeakers). The desktop keeps its WAV clips.
set(fetched ${BRINEWICK_WEB_OUTPUT}/assets)
find_program(BRINEWICK_OGGENC oggenc REQUIRED)
add_custom_command(OUTPUT ${fetched}/art/stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${fetched}/art
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${BRINEWICK_ATLAS_DIR}/textures ${fetched}/art/textures
  COMMAND ${CMAKE_COMMAND} -E copy ${BRINEWICK_ATLAS_DIR}/atlas_menu.png ${fetched}/art/atlas_menu.png
  COMMAND ${CMAKE_COMMAND} -E touch ${fetched}/art/stamp
  DEPENDS ${BRINEWICK_ATLAS_DIR}/atlas.json COMMENT "Copying the pictures the page fetches")
file(GLOB baked_clips CONFIGURE_DEPENDS ${BRINEWICK_SOUND_DIR}/*.wav)
set(web_clips)
foreach(clip ${baked_clips})
  get_filename_component(name ${clip} NAME_WE)
  add_custom_command(OUTPUT ${fetched}/sound/${name}.ogg
    COMMAND ${CMAKE_COMMAND} -E make_directory ${fetched}/sound
    COMMAND ${BRINEWICK_OGGENC} --quiet --quality=2 --output=${fetched}/sound/${name}.ogg ${clip}
    DEPENDS ${clip})
  list(APPEND web_clips ${fetched}/sound/${name}.ogg)
endforeach()
add_custom_target(web_fetched ALL DEPENDS ${fetched}/art/stamp ${web_clips})

add_executable(brinewick-web src/app/brinewick-web.cpp ${web_sources})
target_include_directories(brinewick-web PRIVATE src)
target_include_directories(brinewick-web SYSTEM PRIVATE ${host_headers} ${host_headers}/stb)
target_compile_definitions(brinewick-web PRIVATE BRINEWICK_ASSET_DIR="/assets")
brinewick_warnings(brinewick-web)
target_link_options(brinewick-web PRIVATE
  -sENVIRONMENT=web -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=96MB
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1 -sFORCE_FILESYSTEM=1
  # Smaller code: the compact allocator, the optimiser run until it finds nothing more (a kilobyte of
  # gzip), and none of the runtime's support for what the game never asks.
  -sMALLOC=emmalloc -sBINARYEN_EXTRA_PASSES=--converge -sSUPPORT_LONGJMP=0 -sTEXTDECODER=2 -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sGL_TRACK_ERRORS=0
  -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0 -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
  "-sINCOMING_MODULE_JS_API=[canvas,preRun,setStatus,print,printErr,locateFile,monitorRunDependencies]"
  ${preload})
set_target_properties(brinewick-web PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${BRINEWICK_WEB_OUTPUT}
  LINK_DEPENDS "${BRINEWICK_ATLAS_DIR}/atlas.png;${BRINEWICK_ATLAS_DIR}/atlas.json;${font};${hangul_font}")
add_dependencies(brinewick-web web_font)
# The emitted JS compressed and its names mangled, the top-level ones too (Debian's emscripten has no
# closure compiler). The whole runtime, the data package's loader and the EM_JS code are in this one file,
# so they are renamed together; only the names reached from outside it stay: `Module` (the page), `ENV`
# (the page's environment), `FS` and `stringToUTF8` (the browser test). Module's properties are never renamed.
find_program(BRINEWICK_TERSER terser REQUIRED)
add_custom_command(TARGET brinewick-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${BRINEWICK_TERSER} $<TARGET_FILE:brinewick-web>
          --compress --mangle toplevel,reserved=[Module,ENV,FS,stringToUTF8] --output $<TARGET_FILE:brinewick-web>.min
  COMMAND ${CMAKE_COMMAND} -E rename $<TARGET_FILE:brinewick-web>.min $<TARGET_FILE:brinewick-web>
  COMMENT "Minifying brinewick-web.js" VERBATIM)

# The page itself, next to the program, and the size report of what it loads.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${BRINEWICK_WEB_OUTPUT}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${BRINEWICK_WEB_OUTPUT}/index.html
  DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
add_custom_command(OUTPUT ${BRINEWICK_WEB_OUTPUT}/size-report.txt
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/size-report.py ${BRINEWICK_WEB_OUTPUT}
  DEPENDS brinewick-web web_fetched ${BRINEWICK_WEB_OUTPUT}/index.html ${CMAKE_SOURCE_DIR}/web/size-report.py
  COMMENT "Writing build/web/size-report.txt")
add_custom_target(web_page ALL DEPENDS ${BRINEWICK_WEB_OUTPUT}/index.html ${BRINEWICK_WEB_OUTPUT}/size-report.txt)

# The HTTP client's page for the browser test (tests/web/), outside build/web so that it never ships.
add_executable(fetch-client-page tests/web/FetchHttpClientPage.cpp src/platform/backend/web/FetchHttpClient.cpp
  src/platform/net/HttpRequest.cpp)
target_include_directories(fetch-client-page PRIVATE src)
brinewick_warnings(fetch-client-page)
target_link_options(fetch-client-page PRIVATE -sENVIRONMENT=web)
set_target_properties(fetch-client-page PROPERTIES SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_SOURCE_DIR}/build/web-checks)
