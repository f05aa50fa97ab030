# What `cmake --install` puts in place, and the Debian package that `cpack` makes of it.

# The game finds its content from where its program is, so these two folders are not settable.
install(TARGETS saltmarrow DESTINATION bin)
install(DIRECTORY content/ ${PROJECT_BINARY_DIR}/content/ DESTINATION share/saltmarrow PATTERN *.score EXCLUDE)
install(FILES packaging/saltmarrow.desktop DESTINATION share/applications)
install(FILES content/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME saltmarrow.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Saltmarrow <support@saltmarrow.example>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Merge and build on islands, sail and fight, hire a crew and follow missions.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-mplus, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
