#include "app/data/files/dataFileDialog.h"

#include "app/data/files/dataFileBoxes.h"
#include "app/data/files/fileFilterTexts.h"
#include "app/data/services/appFolders.h"
#include "framework/system/OvPathFlag.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UiString.h"

namespace {

const OvString& csvExt() {
    static const OvString ext(u"csv");
    return ext;
}

const OvString& xlsExt() {
    static const OvString ext(u"xls");
    return ext;
}

constexpr std::uint32_t pathFlags = OvReflection::OvPathFlag::Default;

} // namespace

QString dataFileDialog::userFilesFolderGet() {
    return ui::userFilesFolderGet(ui::qt(programDataFolderGet() + u"examples"));
}

dataFileDialog::dataFileDialog(dataFileType type) : deviceType(type) {}

void dataFileDialog::kindSet(dataFileType type) {
    preferredType = type;
}

void dataFileDialog::localeSet(const OvString& text) {
    locale = text;
}

OvString dataFileDialog::filterGet(std::int32_t kindMask) const {
    OvString filter;
    if (kindMask & fileKindData) {
        filter += dataFileFilterGet(deviceType, deviceType);
    }
    if (kindMask & fileKindCsv) {
        filter += extFilterGet(csvExt());
    }
    if (kindMask & fileKindXls) {
        filter += extFilterGet(xlsExt());
    }
    return filter;
}

OvString dataFileDialog::defaultExtGet(std::int32_t kind) const {
    if (kind & fileKindData) {
        // Both families together have no one extension.
        const OvString ext = dataFileExtGet(deviceType);
        return ext.empty() ? OvString() : u"." + ext;
    }
    if (kind & fileKindCsv) {
        return u"." + csvExt();
    }
    if (kind & fileKindXls) {
        return u"." + xlsExt();
    }
    return OvString();
}

std::int32_t dataFileDialog::kindOfExtGet(const OvString& ext, std::int32_t kindMask) const {
    if ((kindMask & fileKindCsv) && ext == csvExt()) {
        return fileKindCsv;
    }
    if ((kindMask & fileKindXls) && ext == xlsExt()) {
        return fileKindXls;
    }
    if ((kindMask & fileKindData) && !ext.empty() && ext == dataFileExtGet(deviceType)) {
        return fileKindData;
    }
    return fileKindNone;
}

std::int32_t dataFileDialog::saveDialogRun(std::int32_t kindMask, std::int32_t defaultKind) {
    ui::FileDialog dialog(ui::FileDialogKind::save);
    dialog.initialDirSet(userFilesFolderGet());
    dialog.filterSet(ui::qt(filterGet(kindMask)));
    dialog.defaultExtSet(ui::qt(defaultExtGet(defaultKind)));
    dialog.fileNameSet(ui::qt(suggestedName));
    if (!dialog.execute()) {
        return fileKindNone;
    }
    path = OvPath::createFromFilePath(ui::ov(dialog.fileNameGet()));
    const std::int32_t kind = kindOfExtGet(path.fileExtGet(), kindMask);
    if (kind == fileKindNone) {
        unknownExtensionTell(path.pathGet(pathFlags, OvString::null()));
        return fileKindNone;
    }
    return targetPrepare(pathText) ? kind : fileKindNone;
}

bool dataFileDialog::targetPrepare(OvString& pathTextOut) {
    pathTextOut = path.pathGet(pathFlags, OvString::null());
    const OvString folder =
        path.pathGet(pathFlags | OvReflection::OvPathFlag::ExcludeFile, OvString::null());
    if (!OvPath::exists(folder, OvString::null())) {
        OvPath::pathCreate(folder, OvString::null());
    }
    if (path.fileExists(OvString::null())) {
        return overwriteConfirm(pathTextOut);
    }
    return true;
}
