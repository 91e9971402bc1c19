#include "platform/ui/Frame.h"

#include "platform/ui/AlignLayout.h"

namespace ui {

Frame::Frame(QWidget* parent) : QWidget(parent) {
    new AlignLayout(this);
}

} // namespace ui
