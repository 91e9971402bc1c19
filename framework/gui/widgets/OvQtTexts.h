#pragma once
// Qt's own texts (the buttons of message boxes, the file dialogs) in the interface language:
// Qt's translation of that language, when the system has it installed (Debian's
// qt6-translations-l10n), else Qt's English. Main thread only; without an application object
// nothing changes.
//
//   OvQtTextsLanguageSet(u"ru_RU");   // a Yes button made from now on reads "Да"

#include "framework/core/OvString.h"

void OvQtTextsLanguageSet(const OvString& locale);
