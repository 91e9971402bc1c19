#pragma once
// Controls that click on a left release, made on a parent, each counting the clicks it takes:
// Qt's buttons, the on/off switch (a flip is its click), and a tile clicked through its mouse
// events.
//
//   int clicks = 0;
//   QWidget& control = *uitest::clickedSwitchMake(window, clicks);

#include <QAbstractButton>
#include <QWidget>

namespace uitest {

template <class Button>
QWidget* clickedButtonMake(QWidget& parent, int& clicks) {
    auto* button = new Button(&parent);
    button->setText("Audio");
    QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    return button;
}

QWidget* clickedSwitchMake(QWidget& parent, int& clicks);
QWidget* clickedTileMake(QWidget& parent, int& clicks);

} // namespace uitest
