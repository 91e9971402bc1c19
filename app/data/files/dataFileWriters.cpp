// The writers of a chosen save: CSV, the protected data file and the XLS workbook.

#include "app/data/files/csvText.h"
#include "app/data/files/dataFile.h"
#include "app/data/files/dataFileDialog.h"
#include "app/data/files/fileBytesSave.h"
#include "app/data/files/tableText.h"
#include "app/data/services/platformServices.h"
#include "framework/system/OvFileFlag.h"

namespace {

bool isRussian(const OvString& locale) {
    return locale == u"ru";
}

} // namespace

bool dataFileDialog::write(const textTable& table, const OvString& serial, std::int32_t kind) {
    serialText = serial;
    writeFailureReason.clear();
    if (!tableIsComplete(table) || pathText.empty() ||
        kindOfExtGet(path.fileExtGet(), kind) != kind) {
        return false;
    }
    switch (kind) {
    case fileKindCsv:
        return csvWrite(table);
    case fileKindData:
        return nativeDataFileWrite(table);
    case fileKindXls:
        return xlsWrite(table);
    default:
        return false;
    }
}

bool dataFileDialog::csvWrite(const textTable& table) {
    const bool russian = isRussian(locale);
    const OvString text = tableTextBuild(table, russian ? u';' : u',', &csvCellText);
    if (!fileBytesSave(pathText, csvTextEncode(text, russian), writeFailureReason)) {
        return false;
    }
    shellOpen(pathText);
    return true;
}

bool dataFileDialog::nativeDataFileWrite(const textTable& table) {
    OvFile file(pathText, OvReflection::OvFileFlag::Write | OvReflection::OvFileFlag::Text);
    dataFileHeader header(deviceType, serialText);
    return dataFileWrite(header, file, tableTextBuild(table, u';', false), writeFailureReason);
}
