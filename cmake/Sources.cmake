# The sources of every build, collected by glob so that a new class or a new folder of the game needs no
# build edit: the engine is src/platform/, the game every other folder of src/ but the programs (src/app/).
# Each build then leaves out the backends it does not run on.
file(GLOB_RECURSE BRINEWICK_ENGINE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*.cpp)
file(GLOB_RECURSE BRINEWICK_GAME_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
list(FILTER BRINEWICK_GAME_SOURCES EXCLUDE REGEX "/src/(platform|app)/")
