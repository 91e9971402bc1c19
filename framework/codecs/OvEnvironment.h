#pragma once
// A snapshot of the process environment as named texts, read anew at every call, in the
// order of the environment. Names keep their case and compare exactly; blanks and tabs
// around names and values are dropped; entries without a name are skipped, and of a name
// given twice the first occurrence is kept. The map cannot be copied, so the snapshot
// replaces the content of the caller's map, all at once or not at all.
//
//   OvStringIndexedMap variables(OvString());
//   environmentVariablesGet(variables);
//   const OvString home = variables.valueGet(u"HOME").asString();

#include "framework/core/OvStringIndexedMap.h"

// The process environment.
void environmentVariablesGet(OvStringIndexedMap& variables);
// The same over a block of "NAME=value" entries in UTF-8, ended by a null entry; a null
// block is an empty environment. An entry that is not valid UTF-8 is skipped.
void environmentVariablesFrom(const char* const* block, OvStringIndexedMap& variables);
