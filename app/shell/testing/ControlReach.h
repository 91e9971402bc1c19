#pragma once
// Whether a user reaches a control of a shown window: scrolled into view where the window
// scrolls it, as its scroll bars would, its centre shows on the part of the window that the
// screen's area holds, and the window's hit test finds it there, not a control covering it.

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

namespace shelltest {

::testing::AssertionResult controlReached(const QWidget& window, const char* name, const QRect& area);

} // namespace shelltest
