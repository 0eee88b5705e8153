/*
 * Chooses the character type before running the desk, whose result is the exit code.
 */
#include "DeskMain.h"
#include "LocaleStart.h"

int main(int argc, char** argv) {
    ChooseUtf8CharacterType();
    return RunDesk(argc, argv);
}
