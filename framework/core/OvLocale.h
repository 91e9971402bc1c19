#pragma once
// The framework's default locale: a copy of the classic "C" locale, made global at first use.

#include <locale>

namespace OvLocale {
const std::locale& defaultGet();
}
