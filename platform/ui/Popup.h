#pragma once
// A hint window: frameless, above the other windows, never taking the focus or the mouse,
// so the control under it keeps its hover. It is placed by an absolute rectangle in global
// coordinates; onClosePopup reports every close, whoever closed it.
//
//   hintPopup_->placementRectangleSet(QRect(at, QSize(138, 52)));
//   hintPopup_->open();

#include <QRect>
#include <QWidget>

#include <functional>

namespace ui {

class Popup : public QWidget {
    Q_OBJECT

public:
    explicit Popup(QWidget* owner = nullptr);

    QRect placementRectangleGet() const { return placementRectangle_; }
    // Moves an open popup at once.
    void placementRectangleSet(const QRect& rectangle);

    // Shows it at its rectangle, without activating it.
    void open();
    bool isOpen() const { return isVisible(); }

    std::function<void()> onClosePopup;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QRect placementRectangle_;
};

} // namespace ui
