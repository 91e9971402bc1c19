#pragma once
// The one rule for line breaks in texts from the screens: CR LF, CR and LF each end a line.

#include <QString>
#include <QStringList>

namespace ui {

// "a\r\nb\rc\nd" gives a, b, c, d; a final break leaves an empty last line.
QStringList linesSplit(const QString& text);

} // namespace ui
