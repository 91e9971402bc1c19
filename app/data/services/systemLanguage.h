#pragma once
// The interface language the user's session asks for, as a language code ("ru", "en"):
// from LC_ALL, LC_MESSAGES or LANG, the first that names one; "en" when none does.

#include "framework/core/OvString.h"

OvString systemLanguageGet();
