#pragma once
// The interface languages the program offers, each by its own name in its own script, so that
// the language menu reads the same whatever the current interface language.

#include "framework/core/OvString.h"

// The native name of the language with this English name (as the catalogues' language table
// spells it; compared exactly, case included), or "empty" when the table does not list it.
OvString nativeLanguageNameGet(const OvString& englishName);
