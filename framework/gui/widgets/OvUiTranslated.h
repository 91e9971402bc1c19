#pragma once
// A visible text looked up in the application's catalogue by its English wording, ready for a
// widget; the wording itself when the catalogue has no translation.
//
//   btnClose_->setText(ovUiTranslated(u"Close"));

#include "framework/core/OvString.h"

#include <QString>

QString ovUiTranslated(const OvString& text);
