#pragma once
// A named set of pictures, found by name without case. An unknown name ("empty", "null")
// finds no picture and draws nothing, silently: the menus use it for "no tick".
//
//   img_->add("verified", ui::svgIcon(":/pictures/img_/verified.svg"));
//   item->setIcon(img_->find(chosen ? "verified" : "empty"));

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>

class QPainter;

namespace ui {

class BitmapContainer : public QObject {
    Q_OBJECT

public:
    explicit BitmapContainer(QObject* owner = nullptr) : QObject(owner) {}

    // A picture of the same name, in any case, is replaced.
    void add(const QString& name, const QIcon& picture);
    // A null icon for an unknown name.
    QIcon find(const QString& name) const;
    // Draws the picture scaled into the rectangle; nothing for an unknown name.
    void draw(QPainter& painter, const QRect& rect, const QString& name) const;

private:
    QHash<QString, QIcon> pictures_;
};

} // namespace ui
