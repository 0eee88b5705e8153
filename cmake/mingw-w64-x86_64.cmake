# Cross-builds the desk for 64-bit Windows with Debian's MinGW-w64 and runs the results under
# wine. Libraries for the target (a cross-built GoogleTest, Qt for Windows) are found through
# CMAKE_FIND_ROOT_PATH.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-base.cmake)

# Static runtime: the .exe files need no MinGW DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(WINE_EXECUTABLE wine)
if(WINE_EXECUTABLE)
    # The tests run in a wine prefix of the build's own (the one WINEPREFIX names when the
    # build is configured), with nothing written outside it: no offers to install Mono or
    # Gecko, and no menu entries or file associations from wine's menu builder.
    if(DEFINED ENV{WINEPREFIX})
        set(wine_prefix "$ENV{WINEPREFIX}")
    else()
        set(wine_prefix "${CMAKE_BINARY_DIR}/wine")
    endif()
    set(ATHLETEDESK_WINEPREFIX "${wine_prefix}" CACHE PATH "The wine prefix the tests run in")
    set(ATHLETEDESK_WINE_ENVIRONMENT WINEPREFIX=${ATHLETEDESK_WINEPREFIX} WINEDEBUG=-all
        WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d)
    set(CMAKE_CROSSCOMPILING_EMULATOR env ${ATHLETEDESK_WINE_ENVIRONMENT} ${WINE_EXECUTABLE})
endif()
