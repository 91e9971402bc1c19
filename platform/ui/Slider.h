#pragma once
// An on/off switch drawn as a small track with a knob. onStateChanged runs on each change of
// State, whether a click or code made it; writing the state it already has does nothing.
//
//   sldAutoUpdate_->stateSet(true);
//   sldAutoUpdate_->onStateChanged = [this] { autoUpdateApply(); };

#include <QWidget>

#include <functional>

namespace ui {

class Slider : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool State READ stateGet WRITE stateSet)

public:
    explicit Slider(QWidget* parent = nullptr);

    bool stateGet() const { return state_; }
    void stateSet(bool state);

    QSize sizeHint() const override;

    std::function<void()> onStateChanged;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool state_ = false;
    // The left's release clicks only after its press on the switch, as a push button's does.
    bool pressed_ = false;
};

} // namespace ui
