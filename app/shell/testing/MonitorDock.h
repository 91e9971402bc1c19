#pragma once
// A panel of the test's own along the top of one monitor, as a desktop's task bar stands there: a
// dock window that reserves its height on that monitor alone (_NET_WM_STRUT_PARTIAL), where no
// monitor stands above it. For the suites that run under a window manager on two monitors.

#include <QRect>

#include <cstdint>

namespace shelltest {

class MonitorDock {
public:
    // Along the top of the monitor's bounds, in the X server's pixels; returns once the window
    // manager has mapped it.
    MonitorDock(const QRect& monitor, int height);
    ~MonitorDock();
    MonitorDock(const MonitorDock&) = delete;
    MonitorDock& operator=(const MonitorDock&) = delete;

    QRect boundsGet() const { return bounds_; }

private:
    QRect bounds_;
    std::uint32_t window_ = 0;
};

} // namespace shelltest
