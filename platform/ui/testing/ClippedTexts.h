#pragma once
// Finds the texts a form cuts off: the shown plain-text labels, check boxes, radio buttons and
// push buttons under a widget whose text needs more room than the control has, in its own font,
// or than its containers leave in view.
// Rich-text and word-wrapped labels lay themselves out and are not looked at.
//
//   EXPECT_TRUE(uitest::clippedTextsGet(dialog).isEmpty()) << uitest::clippedTextsGet(dialog).join(u'\n').toStdString();

#include <QStringList>

class QWidget;

namespace uitest {

// One line per control: "name: text (needs W x H, has W x H)".
QStringList clippedTextsGet(const QWidget& root);

} // namespace uitest
