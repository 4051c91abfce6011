# The save-format reference: the platform's object serializer (tools/reference-serializer), built with
# Mono's mcs into the build folder; the save-format tests run it with mono and fail, naming what is
# missing, when either tool is absent.
if(NOT TARGET brinewick_tests)
  return()
endif()
find_program(BRINEWICK_MCS mcs)
find_program(BRINEWICK_MONO mono)
if(BRINEWICK_MCS)
  set(reference_source ${CMAKE_SOURCE_DIR}/tools/reference-serializer)
  set(reference_output ${CMAKE_BINARY_DIR}/tools/reference-serializer)
  add_custom_command(
    OUTPUT ${reference_output}/Brinewick.dll ${reference_output}/reference-serializer.exe
    COMMAND ${CMAKE_COMMAND} -E make_directory ${reference_output}
    COMMAND ${BRINEWICK_MCS} -nologo -warnaserror -target:library
            -out:${reference_output}/Brinewick.dll ${reference_source}/Records.cs
    COMMAND ${BRINEWICK_MCS} -nologo -warnaserror -r:${reference_output}/Brinewick.dll
            -out:${reference_output}/reference-serializer.exe ${reference_source}/ReferenceSerializer.cs
    DEPENDS ${reference_source}/Records.cs ${reference_source}/ReferenceSerializer.cs
    COMMENT "Building the reference serializer")
  add_custom_target(reference_serializer ALL DEPENDS ${reference_output}/reference-serializer.exe)
  add_dependencies(brinewick_tests reference_serializer)
  target_compile_definitions(brinewick_tests PRIVATE
    BRINEWICK_REFERENCE_SERIALIZER="${reference_output}/reference-serializer.exe")
else()
  message(WARNING "mcs not found: the save-format tests against the reference serializer will fail")
endif()
if(BRINEWICK_MONO)
  target_compile_definitions(brinewick_tests PRIVATE BRINEWICK_MONO="${BRINEWICK_MONO}")
endif()
