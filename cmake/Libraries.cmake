# The engine and the game as libraries, which the programs, the tests, the benchmarks and the tools link.
find_package(CURL REQUIRED)
find_package(RapidJSON REQUIRED)
find_package(nlohmann_json 3 REQUIRED)  # the atlas packer's, and the tests' second reader of what the game writes
find_package(PNG REQUIRED)  # the textures' files, decoded a strip of rows at a time
find_package(Threads REQUIRED)

set(engine_sources ${BRINEWICK_ENGINE_SOURCES})
# The GL sink and the window backends build only where their libraries are (cmake/Desktop.cmake).
list(FILTER engine_sources EXCLUDE REGEX "src/platform/(backend/(desktop|web)|render/gles)/")
add_library(brinewick_engine STATIC ${engine_sources})
target_include_directories(brinewick_engine PUBLIC src)
target_include_directories(brinewick_engine SYSTEM PUBLIC /usr/include/stb)
target_link_libraries(brinewick_engine PUBLIC CURL::libcurl PNG::PNG Threads::Threads)
brinewick_warnings(brinewick_engine)

add_library(brinewick_game STATIC ${BRINEWICK_GAME_SOURCES})
target_link_libraries(brinewick_game PUBLIC brinewick_engine)
brinewick_warnings(brinewick_game)
