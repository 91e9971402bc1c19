#pragma once
// The program's named mutex: a lock file in the user's runtime folder, made or opened and held
// open until the process ends. It marks that the program runs; it never stops a second copy,
// and a failure to make it changes nothing.

#include "framework/core/OvString.h"

void namedMutexCreate(const OvString& name);
