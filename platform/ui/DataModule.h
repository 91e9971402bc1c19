#pragma once
// The base of a data module: a named holder of non-visual components and of widgets shown
// elsewhere, which it owns through its owned set (ui::own).

#include <QObject>

namespace ui {

class DataModule : public QObject {
    Q_OBJECT

public:
    explicit DataModule(QObject* owner = nullptr) : QObject(owner) {}
};

} // namespace ui
