#include "platform/appupdate/UpdateTexts.h"

#include <QCoreApplication>

namespace appupdate {

QString updateText(const char* english) {
    return QCoreApplication::translate("appupdate", english);
}

} // namespace appupdate
