# Installation: the program in its own folder with its help document, seek lists, document reader
# program and PDF reader module (it looks for them next to its executable), a launcher and
# quenby-cli on the PATH, and a .deb package through CPack.

install(TARGETS quenby quenby-reader RUNTIME DESTINATION ${QUENBY_PROGRAM_DIR})
install(TARGETS quenby_pdf LIBRARY DESTINATION ${QUENBY_PROGRAM_DIR})
# The command-line tool finds the document reader and the PDF module in the program's folder.
install(TARGETS quenby-cli RUNTIME DESTINATION bin)

# The launcher is a relative symbolic link, so the installed tree can move as a whole. The
# program finds its folder through the link's target.
file(RELATIVE_PATH launcher_target /usr/bin /usr/${QUENBY_PROGRAM_DIR}/quenby)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ${launcher_target} ${CMAKE_BINARY_DIR}/launcher/quenby SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/launcher/quenby DESTINATION bin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenby)
set(CPACK_PACKAGE_VENDOR "Quenby developers")
set(CPACK_PACKAGE_CONTACT "Quenby developers <quenby@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Word and character statistics of a text")
set(CPACK_PACKAGE_DESCRIPTION "Quenby lists the words of a text with their frequency, share \
and rank, counts letters, digits and punctuation, and keeps seek lists of the words to look for.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quenby)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUENBY_PRODUCT_SITE_ADDRESS})
# The Qt libraries (Qt SVG among them, for the chart's SVG pictures) come from dpkg-shlibdeps;
# the rest are loaded at run time or started: the desktop platform plugins, the SVG icon's
# plugin, xdg-utils (the browser and document
# openers), the fonts the fixed layout is measured in and the shared MIME database, by which
# Open tells a document's kind from its name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, xdg-utils, fonts-liberation, shared-mime-info")
include(CPack)
