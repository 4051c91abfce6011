# The libFuzzer targets: each fuzz/<name>_fuzz.cpp becomes build/fuzz/<name>_fuzz, linked with the game's
# library, its seeds in fuzz/corpus/<name>_fuzz/ (scripts/fuzz.sh runs them). The preset compiles
# everything with the sanitizers and libFuzzer's coverage; only the targets link the fuzzer's main.
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/*_fuzz.cpp)
foreach(source ${FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    message(FATAL_ERROR "fuzz target ${name} has no seeds: add fuzz/corpus/${name}/")
  endif()
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE brinewick_game)
  brinewick_warnings(${name})
endforeach()
