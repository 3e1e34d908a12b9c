# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` installs.
set(PEMBLOR_PACKAGE_MAINTAINER "Pemblor <pemblor@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME pemblor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "tablas de datos para pantallas GLCD a partir de imágenes, letras y GIF animados")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PEMBLOR_LINK1_TARGET})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PEMBLOR_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Pemblor convierte una imagen, los caracteres de una letra instalada o los
cuadros de un GIF animado en tablas de datos constantes (C o BASIC) para el
firmware de microcontroladores con pantallas GLCD, y reúne imágenes en un
archivo binario para una EEPROM I2C. Incluye la ventana (pemblor) y la orden
pemblor-cli para guiones de compilación.")
# The libraries come from dpkg-shlibdeps; the rest are files Qt only loads at run time: the SVG
# icon engine for the window icon, and the Spanish catalogue of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
