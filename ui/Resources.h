#pragma once

// Registers the compiled-in pictures and icons; they live in a static library, whose
// resources are not registered on their own. Safe to call more than once.
void EnsureResources();
