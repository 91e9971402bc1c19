#pragma once
// Shows one picture scaled to fit inside the control, its proportions kept, centred; an empty
// picture shows nothing.
//
//   bmLogo_ = ui::make<ui::Bitmap>(layBitmap_, "bmLogo_", {.align = ui::Align::Client});
//   bmLogo_->pictureSet(QIcon(":/pictures/splash/logo.svg"));

#include <QIcon>
#include <QWidget>

namespace ui {

class Bitmap : public QWidget {
    Q_OBJECT

public:
    explicit Bitmap(QWidget* parent = nullptr) : QWidget(parent) {}

    void pictureSet(const QIcon& picture);
    const QIcon& pictureGet() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon picture_;
};

} // namespace ui
