#include "platform/ui/Layout.h"

#include "platform/ui/AlignLayout.h"

namespace ui {

Layout::Layout(QWidget* parent) : QWidget(parent) {
    new AlignLayout(this);
}

} // namespace ui
