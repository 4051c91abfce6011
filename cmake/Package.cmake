# The Debian package of what `cmake --install` puts in place (scripts/package.sh makes it):
# build/package/brinewick_<version>_amd64.deb, installing under /usr. The programs are stripped; the
# fonts it ships are copies of Debian's, so it needs no font package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brinewick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Brinewick, a portrait arcade game of rescue boats and pirates")
set(CPACK_PACKAGE_CONTACT "Brinewick developers <brinewick@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the libraries' packages, read off the programs by dpkg-shlibdeps
include(CPack)
# A `cmake --install` or a package of the programs need not build the tests and the benchmarks first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# The package, unpacked into an empty folder, plays a level (tests/packaging/).
if(BRINEWICK_TESTS AND TARGET brinewick)
  add_test(NAME Package.UnpackedPlaysALevel
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/unpacked_package_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}
            "${CMAKE_BUILD_TYPE}")
  set_tests_properties(Package.UnpackedPlaysALevel PROPERTIES TIMEOUT 300)
endif()
