#pragma once
// Finds the texts a form cuts off: the shown plain-text labels, check boxes, radio buttons and
// push buttons under a widget whose text needs more room than the control has, in its own font,
// or than its containers leave in view.
// Rich-text and word-wrapped labels lay themselves out and are not looked at.
//
//   EXPECT_TRUE(uitest::clippedTextsGet(dialog).isEmpty()) << uitest::clippedTextsGet(dialog).join(u'\n').toStdString();

#include <QStringList>

class QWidget;

namespace ui {
class GridHeader;
} // namespace ui

namespace uitest {

// One line per control: "name: text (needs W x H, has W x H)".
QStringList clippedTextsGet(const QWidget& root);

// The same for a shown grid header, sorted by each of its shown columns in turn with a click,
// as the user sorts: a text that needs more room, in the font the header draws it, than its
// section leaves it, beside the sort arrow while the section shows it.
QStringList clippedHeaderTextsGet(ui::GridHeader& header);

} // namespace uitest
