# The Debian package, built by `cpack -G DEB` in the build folder from what
# `cmake --install` puts under /usr. Its library dependencies are found by
# dpkg-shlibdeps from the program itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tabro WorkSheet developers")
set(TABRO_PACKAGE_MAINTAINER "Tabro WorkSheet developers <tabro-worksheet@example.org>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_CONTACT ${TABRO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the plugin that talks to the display at run time, so no library
# dependency names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The faces that stand in for the classic desktop fonts the sheets name, and
# Qt's own translations of its dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
# The first line is the synopsis; CPack indents the lines after it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${TABRO_SYNOPSIS}
Tabro WorkSheet is a small desktop workbook: three sheets of 25 x 25 cells
with fonts, colours, alignment and number forms per cell, clipboard, sort,
bar and line charts, kept in workbook documents of its own (.grd files).")

include(CPack)
