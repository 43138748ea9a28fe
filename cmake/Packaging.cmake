# A Debian package of the installation, built with `scripts/package`
# (cpack). Its library dependencies are read off the programs by
# dpkg-shlibdeps; the packages the programs load at run time without linking
# them (Qt's Russian translations, the fonts of the window and the print) are
# named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flotation)
set(CPACK_PACKAGE_VENDOR "ПолиКолодец")
set(CPACK_PACKAGE_CONTACT "ПолиКолодец <support@polykolodets.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Flotation check of buried polymer manhole wells")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program for civil engineers that proves a buried manhole well assembled\n\
from polymer parts is not pushed up by groundwater: the stability factor against\n\
flotation, a dimensioned drawing of the well and an editable report with every\n\
formula, printed or saved as RTF and PDF. Includes flotation-check, which checks a\n\
whole table of wells at once. The program is in Russian.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm")
set(CPACK_STRIP_FILES ON)
include(CPack)
