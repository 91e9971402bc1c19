#include "platform/ui/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>

namespace ui {

namespace {

Shell::Hook& hook() {
    static Shell::Hook current;
    return current;
}

bool startsWith(const QString& target, const char* prefix) {
    return target.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool isBareHost(const QString& target) {
    static const QRegularExpression host(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    return host.match(target).hasMatch();
}

} // namespace

QUrl Shell::urlFor(const QString& target) {
    if (startsWith(target, "mailto:")) {
        return QUrl(target);
    }
    if (startsWith(target, "http://") || startsWith(target, "https://")) {
        const QUrl url(target);
        return url.host().isEmpty() ? QUrl() : url;
    }
    if (!target.isEmpty() && QFileInfo::exists(target)) {
        return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    }
    if (isBareHost(target)) {
        return QUrl(QStringLiteral("https://") + target);
    }
    return QUrl();
}

bool Shell::open(const QString& target) {
    const QUrl url = urlFor(target);
    if (url.isEmpty()) {
        return false;
    }
    return hook() ? hook()(url) : QDesktopServices::openUrl(url);
}

Shell::Hook Shell::hookSet(Hook replacement) {
    Hook previous = std::move(hook());
    hook() = std::move(replacement);
    return previous;
}

} // namespace ui
