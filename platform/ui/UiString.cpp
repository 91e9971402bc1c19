#include "platform/ui/UiString.h"

namespace ui {

QString qt(const OvString& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.length()));
}

OvString ov(const QString& text) {
    return OvString::fromUnits(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

} // namespace ui
