# The Debian package: everything the install rules put under the prefix, with dependencies found
# by dpkg-shlibdeps from the programs' libraries.
set(CPACK_PACKAGE_NAME "zelmar720")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Zelmar720 configurator developers")
set(CPACK_PACKAGE_CONTACT "Zelmar720 configurator developers <zelmar720@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator of the Zelmar720 security and telematics unit")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
# Qt's own Russian texts for the window's buttons and file dialogs; a font with Cyrillic for the
# settings sheet's PDF.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/debian/description ZelmarDescription)
string(STRIP "${ZelmarDescription}" ZelmarDescription)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${ZelmarDescription}")

# Debian's documentation folder: the copyright notice and the changelog, compressed the way
# dpkg-deb's tools expect (no name or time stamp in the gzip header).
set(ZelmarDocDir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(ZelmarChangelog ${CMAKE_CURRENT_BINARY_DIR}/changelog)
# Dated by SOURCE_DATE_EPOCH when set (scripts/package.sh: the last commit), so a build of the
# same commit makes the same package.
string(TIMESTAMP ZELMAR_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(debian/changelog.in ${ZelmarChangelog} @ONLY)
add_custom_command(OUTPUT ${ZelmarChangelog}.gz
  COMMAND gzip -9nc ${ZelmarChangelog} > ${ZelmarChangelog}.gz
  DEPENDS ${ZelmarChangelog}
  VERBATIM)
add_custom_target(zelmar720-changelog ALL DEPENDS ${ZelmarChangelog}.gz)
install(FILES ${ZelmarChangelog}.gz debian/copyright DESTINATION ${ZelmarDocDir})

include(CPack)
