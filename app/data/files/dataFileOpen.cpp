// The open side of the data-file dialog.

#include "app/data/files/dataFile.h"
#include "app/data/files/dataFileBoxes.h"
#include "app/data/files/dataFileDialog.h"
#include "framework/system/OvFileFlag.h"
#include "framework/system/OvPathFlag.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UiString.h"

#include <utility>

bool dataFileDialog::openDialogRun(textTable& table, OvString& serial, dataFileType& type) {
    ui::FileDialog dialog(ui::FileDialogKind::open);
    dialog.filterSet(ui::qt(dataFileFilterGet(deviceType, preferredType)));
    dialog.initialDirSet(useSamplesPath ? ui::qt(samplesPath) : userFilesFolderGet());
    if (!dialog.execute()) {
        return false;
    }
    useSamplesPath = false;
    return fileOpen(ui::ov(dialog.fileNameGet()), table, serial, type);
}

bool dataFileDialog::fileOpen(const OvString& text, textTable& table, OvString& serial,
                              dataFileType& type) {
    path = OvPath::createFromFilePath(text);
    if (dataFileExtIsKnown(path.fileExtGet()) && tableRead(table, serial, type)) {
        return true;
    }
    dataFileIncorrectTell();
    return false;
}

bool dataFileDialog::tableRead(textTable& table, OvString& serial, dataFileType& type) {
    pathText = path.pathGet(OvReflection::OvPathFlag::Default, OvString::null());
    if (pathText.empty()) {
        return false;
    }
    OvFile file(pathText, OvReflection::OvFileFlag::Read | OvReflection::OvFileFlag::Text);
    dataFileHeader header(deviceType, serialText);
    dataFileType readType = dataFileTypeNone;
    OvString readSerial;
    textTable read;
    // The file's family must be the one its extension names.
    if (!dataFileRead(header, file, read, readType, readSerial) ||
        readType != dataFileTypeOfExt(path.fileExtGet())) {
        return false;
    }
    table = std::move(read);
    serial = readSerial;
    type = readType;
    return true;
}
