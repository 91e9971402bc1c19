#pragma once
// The busy indicator: a small arc that turns while the control is enabled and stands still,
// not drawn, while it is disabled.
//
//   spinner_->setEnabled(true);                  // turns
//   spinner_->setEnabled(false);                 // stops

#include <QTimer>
#include <QWidget>

namespace ui {

class Spinner : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(QWidget* parent = nullptr);

    bool isAnimating() const { return timer_.isActive(); }
    QSize sizeHint() const override { return QSize(32, 32); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void animationUpdate();

    QTimer timer_;
    int angle_ = 0;
};

} // namespace ui
