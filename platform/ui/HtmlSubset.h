#pragma once
// The small HTML of rich labels and grid headers, made safe for Qt's rich text. Kept: b, i, u,
// sup, sub, br, font with size and color, a with href. A font size of 1 to 7 is HTML's scale
// (3 the surrounding text, 2 a step smaller); any other is in logical pixels. Every other tag,
// comment or declaration is dropped and its text kept. Entities are read (the named ones
// below, decimal and hexadecimal); a '<' or '&' that starts no tag or entity is a character.
// Qt never sees a tag or attribute outside the subset.
//
//   label->setText(ui::htmlSubsetToRichText(u"Rn<sup>222</sup>, Bq/m<sup>3</sup>"_qs));

#include <QString>

namespace ui {

QString htmlSubsetToRichText(const QString& html);

} // namespace ui
