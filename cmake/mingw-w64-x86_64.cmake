# Cross-builds the desk for 64-bit Windows with Debian's MinGW-w64 and runs the results under
# wine. Libraries for the target (a cross-built GoogleTest, Qt for Windows) are found through
# CMAKE_FIND_ROOT_PATH.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-base.cmake)

# Static runtime: the .exe files need no MinGW DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(WINE_EXECUTABLE wine)
if(WINE_EXECUTABLE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_EXECUTABLE})
endif()
