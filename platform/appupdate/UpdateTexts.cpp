#include "platform/appupdate/UpdateTexts.h"

#include <QCoreApplication>

namespace appupdate {

namespace {

// Named, not written in the call: the context is no text to translate.
constexpr const char* textsContext = "appupdate";

} // namespace

QString updateText(const char* english) {
    return QCoreApplication::translate(textsContext, english);
}

} // namespace appupdate
