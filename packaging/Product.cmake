# The names users read and the copyright notice, for the Windows version information, the
# installer and Add/Remove Programs. The desktop entry and the AppStream metainfo carry the
# same name (checked in packaging/CMakeLists.txt); the notice comes from packaging/copyright.
set(ATHLETEDESK_PRODUCT_NAME "Athletics Desk")
set(ATHLETEDESK_VENDOR "VU Zavuvaduz Urivarizaruzi")
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/copyright ATHLETEDESK_COPYRIGHT REGEX "^Copyright: ")
string(REGEX REPLACE "^Copyright: " "Copyright © " ATHLETEDESK_COPYRIGHT "${ATHLETEDESK_COPYRIGHT}")
# Windows wants four numbers.
set(ATHLETEDESK_VERSION_NUMBERS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
