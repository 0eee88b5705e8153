# The Windows packages made by CPack: an NSIS installer that puts the desk under Program
# Files with a Start-menu shortcut and an uninstaller in Add/Remove Programs, and a ZIP of
# the same files for use without installing. Everything lies in one folder.
install(TARGETS athletedesk RUNTIME DESTINATION .)
install(FILES copyright DESTINATION . RENAME copyright.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME athletedesk)
set(CPACK_PACKAGE_VENDOR "VU Zavuvaduz Urivarizaruzi")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Name tags, age groups and a till for an athletics meeting desk")
set(CPACK_PACKAGE_FILE_NAME athletedesk-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY athletedesk)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY athletedesk)
# The package carries the program without its debugging symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME athletedesk)
set(CPACK_NSIS_DISPLAY_NAME athletedesk)
set(CPACK_NSIS_CONTACT "desk@vuzavuvaduz.org")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/athletedesk.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/athletedesk.ico)
# Add/Remove Programs shows the desk's own icon.
set(CPACK_NSIS_INSTALLED_ICON_NAME athletedesk.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The Start-menu shortcut, named as the desk's title bar names it.
set(CPACK_PACKAGE_EXECUTABLES athletedesk athletedesk)
include(CPack)
