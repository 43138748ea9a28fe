# Installation: the two programs in bin/ (and the batch checker's second
# program in libexec/), their data files in share/flotation/
# (the programs look there, relative to their own folder, so an installation
# works wherever it is unpacked), the desktop entry, the icon in the hicolor
# theme and the manual page of the batch checker.
include(GNUInstallDirs)

if(WIN32)
    # The usual Windows layout: one folder with the programs, their data
    # files beside them (where they look first), and Qt with its plugins
    # (scripts/package-windows adds those).
    install(TARGETS flotation flotation-check flotation-check-files RUNTIME DESTINATION .)
    install(FILES ${FLOTATION_REPORT_TEMPLATE} ${FLOTATION_THEORY_DOCUMENT} DESTINATION .)
    return()
endif()

install(TARGETS flotation flotation-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The batch checker's pictures and reports: a program that flotation-check
# runs in its own place, not a command of its own, so not in bin/. From
# libexec/ it finds the data in ../share/flotation like the programs in bin/
# (cli/FilesChecker.h).
install(TARGETS flotation-check-files RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR})
install(FILES ${FLOTATION_REPORT_TEMPLATE} ${FLOTATION_THEORY_DOCUMENT}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/flotation)
install(DIRECTORY ${FLOTATION_THEORY_PAGES} DESTINATION ${CMAKE_INSTALL_DATADIR}/flotation)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/flotation.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/app/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME flotation.svg)
install(FILES ${PROJECT_SOURCE_DIR}/docs/flotation-check.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
