#include "app/data/files/dataFileFlows.h"

#include "app/data/files/dataFileBoxes.h"
#include "app/data/valuetexts/textUtilities.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

#include <utility>

OvString suggestedFileNameGet(const char16_t* prefix, const OvDateTime& now, dateTimeFormats formats) {
    OvString time = timeTextFormat(now, formats.time, false);
    // "2:05 p.m." becomes "2.05pm": a name without blanks, and ':' is not allowed in one.
    charRemove(time, u' ');
    charRemove(time, u'.');
    charReplace(time, u':', u'.');
    return OvString::format(OvLocale::defaultGet(), u"%s-%s-%s", OvVariant(prefix),
                            OvVariant(dateTextFormat(now, formats.date)), OvVariant(time));
}

bool dataFileWriteTold(dataFileDialog& dialog, const textTable& table, const OvString& serial, std::int32_t kind) {
    if (dialog.write(table, serial, kind)) {
        return true;
    }
    if (kind != fileKindXls) {
        saveFailedTell(dialog.pathText, dialog.writeFailureReason);
    }
    return false;
}

bool dataFileOfTypeChoose(dataFileType type, textTable& table, OvString& serial, dataFileOpenStart* start) {
    dataFileDialog dialog(type);
    if (start != nullptr) {
        dialog.useSamplesPath = start->useSamplesPath;
        dialog.samplesPath = start->samplesPath;
    }
    textTable read;
    OvString fileSerial;
    dataFileType readType = dataFileTypeNone;
    const bool opened = dialog.openDialogRun(read, fileSerial, readType);
    if (start != nullptr) {
        start->useSamplesPath = dialog.useSamplesPath;
    }
    if (!opened || readType != type) {
        return false;
    }
    table = std::move(read);
    serial = fileSerial;
    return true;
}
