# The Windows packages made by CPack: an NSIS installer (packaging/NSIS.template.in) that puts
# the desk under Program Files with a Start-menu shortcut, an optional desktop shortcut and an
# uninstaller in Add/Remove Programs, and a ZIP of the same files for use without installing.
# Everything lies in one folder. Given a certificate, the executable, the uninstaller and the
# installer are signed with Authenticode.
# The terms of packaging/copyright as plain text with Windows line ends: the installer's
# licence page and the installed copyright.txt.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/copyright copyright)
string(REGEX MATCH "\nLicense: [^\n]*\n(( [^\n]*(\n|$))*)" terms "${copyright}")
string(REGEX REPLACE "(^|\n) \\.?" "\\1" terms "${CMAKE_MATCH_1}")
string(STRIP "${terms}" terms)
# Each paragraph on one line, wrapped by the box that shows it.
string(REGEX REPLACE "([^\n])\n([^\n])" "\\1 \\2" terms "${terms}")
string(REPLACE "\n" "\r\n" terms "${ATHLETEDESK_COPYRIGHT}\n\n${terms}\n")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright.txt "${terms}")

# Signing: a certificate (PEM or DER, with its chain) and its private key, or one PKCS#12 file
# (.p12, .pfx) holding both; a file with the key's password if it has one; an RFC 3161
# time-stamping server for a release. Paths only: the files stay where the maintainer keeps
# them, and nothing of them is written into the build or its logs.
set(ATHLETEDESK_SIGN_CERT "$ENV{ATHLETEDESK_SIGN_CERT}" CACHE FILEPATH
    "Authenticode certificate (PEM, DER or PKCS#12) to sign the Windows programs with")
set(ATHLETEDESK_SIGN_KEY "$ENV{ATHLETEDESK_SIGN_KEY}" CACHE FILEPATH
    "The certificate's private key (PEM or DER); empty with a PKCS#12 certificate")
set(ATHLETEDESK_SIGN_PASSWORD_FILE "$ENV{ATHLETEDESK_SIGN_PASSWORD_FILE}" CACHE FILEPATH
    "A file holding the private key's password, if it has one")
set(ATHLETEDESK_SIGN_TIMESTAMP_URL "$ENV{ATHLETEDESK_SIGN_TIMESTAMP_URL}" CACHE STRING
    "An RFC 3161 time-stamping server for the signatures")
set(sign_script "")
if(ATHLETEDESK_SIGN_CERT)
    find_program(OSSLSIGNCODE_EXECUTABLE osslsigncode REQUIRED)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/SignWindows.cmake.in
                   ${CMAKE_CURRENT_BINARY_DIR}/SignWindows.cmake @ONLY)
    set(sign_script ${CMAKE_CURRENT_BINARY_DIR}/SignWindows.cmake)
endif()

install(TARGETS athletedesk RUNTIME DESTINATION .)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright.txt DESTINATION .)
if(sign_script)
    # After the install rule above, which strips the copy it installs when CPack asks it to.
    install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\"
                      -P \"${CMAKE_CURRENT_BINARY_DIR}/SignWindows.cmake\"
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/athletedesk.exe\"
                      COMMAND_ERROR_IS_FATAL ANY)")
endif()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME athletedesk)
set(CPACK_PACKAGE_VENDOR "${ATHLETEDESK_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Name tags, age groups and a till for an athletics meeting desk")
set(CPACK_PACKAGE_FILE_NAME athletedesk-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${ATHLETEDESK_PRODUCT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${ATHLETEDESK_APP_ID})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/copyright.txt)
# The package carries the program without its debugging symbols.
set(CPACK_STRIP_FILES ON)

# The installer's own template, and what it reads beyond CPack's own variables.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR})
set(CPACK_NSIS_PACKAGE_NAME "${ATHLETEDESK_PRODUCT_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${ATHLETEDESK_PRODUCT_NAME}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/athletedesk.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/athletedesk.ico)
set(CPACK_NSIS_CONTACT "desk@vuzavuvaduz.org")
set(CPACK_ATHLETEDESK_EXECUTABLE athletedesk.exe)
set(CPACK_ATHLETEDESK_PAGE_PICTURE ${PROJECT_SOURCE_DIR}/resources/icons/installer.bmp)
set(CPACK_ATHLETEDESK_COPYRIGHT "${ATHLETEDESK_COPYRIGHT}")
string(REPLACE "," "." CPACK_ATHLETEDESK_VERSION_NUMBERS "${ATHLETEDESK_VERSION_NUMBERS}")
set(CPACK_ATHLETEDESK_CMAKE ${CMAKE_COMMAND})
set(CPACK_ATHLETEDESK_SIGN_SCRIPT "${sign_script}")
include(CPack)
