# What `cmake --install` puts in place besides the program (see src/CMakeLists.txt), and
# the Debian package `cpack -G DEB` makes of it.

set(TARVANE_PACKAGE_FILES ${PROJECT_SOURCE_DIR}/resources/package)
install(FILES ${TARVANE_PACKAGE_FILES}/org.tarvane.WebEditor.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The man page is installed compressed, as man pages are on Debian.
set(TARVANE_MAN_PAGE ${CMAKE_BINARY_DIR}/tarvane-web-editor.1.gz)
add_custom_command(OUTPUT ${TARVANE_MAN_PAGE}
    COMMAND sh -c "gzip -9nc '${TARVANE_PACKAGE_FILES}/tarvane-web-editor.1' > '${TARVANE_MAN_PAGE}'"
    DEPENDS ${TARVANE_PACKAGE_FILES}/tarvane-web-editor.1 VERBATIM)
add_custom_target(tarvane_man_page ALL DEPENDS ${TARVANE_MAN_PAGE})
install(FILES ${TARVANE_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TARVANE_PACKAGE_FILES}/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvane-web-editor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvane-web-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarvane Web Editor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HTML editor: write web pages as HTML text")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarvane Web Editor writes web pages as plain HTML text: tags are coloured while you\n\
type, menus and a quick-tag toolbar insert tags, wizards make pages, framesets and\n\
addresses, and pages are previewed in your browsers.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# A Debian package lives under /usr, whatever prefix the build was configured with; the
# program finds its help under the prefix it is installed in.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarvane Web Editor developers <dev@tarvane.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_LICENSE GPL-3.0-or-later)
# Dependencies from the libraries the program links (dpkg-shlibdeps), plus the Qt plugins
# it needs at run time to show a window. The document reads its text where Qt's text
# document keeps it (editor/DocumentStorage.cpp), which holds only for the Qt it was built
# with: Debian's Qt names that version as qt6-base-abi.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-base-abi (= ${Qt6Core_VERSION})")
set(CPACK_STRIP_FILES ON)
include(CPack)
