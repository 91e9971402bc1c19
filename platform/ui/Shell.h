#pragma once
// Opens a link or a file with the desktop's program. Only these are opened: a text starting
// with "mailto:", "http://" or "https://", as given; the path of an existing file or folder,
// as a file URL; a bare host name ("example.com"), as "https://" and the host. Anything else
// opens nothing. A hook, when set, takes the URL instead of the desktop (tests record them).
//
//   ui::Shell::open("mailto:service@example.com");

#include <QString>
#include <QUrl>

#include <functional>

namespace ui {

class Shell {
public:
    // False when the target is none of the above or the desktop could not open it.
    static bool open(const QString& target);
    // What open hands to the desktop; an empty URL when it opens nothing.
    static QUrl urlFor(const QString& target);

    using Hook = std::function<bool(const QUrl&)>;
    // Returns the hook it replaces; an empty hook gives the URLs back to the desktop.
    static Hook hookSet(Hook hook);
};

} // namespace ui
