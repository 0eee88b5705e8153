#pragma once

// Gives the character type (LC_CTYPE) the locale C.UTF-8 when the environment names none
// for it (no LC_ALL, LC_CTYPE or LANG), as in a minimal system: Qt reads and writes text as
// UTF-8 and warns at start-up under another encoding. The other categories (LC_NUMERIC,
// LC_MONETARY, ...) stay as the user set them, and a locale the user named is never
// replaced. Call before the application object exists, which reads the environment.
void ChooseUtf8CharacterType();
