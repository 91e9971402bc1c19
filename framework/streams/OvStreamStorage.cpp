#include "framework/streams/OvStreamStorage.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvFileFlag.h"
#include "framework/system/OvPath.h"
#include "framework/system/OvPathFlag.h"

#include <exception>

namespace {

// Far beyond any settings file; a larger one would cost its size many times over in memory.
constexpr std::int32_t fileSizeMaxMegabytes = 16;

} // namespace

void OvStreamStorage::load(const OvString& name) {
    if ((flagsGet() & OvStreamFlag::File) != 0) {
        fileLoad(name);
    } else if (!name.empty()) {
        textLoad(name);
    }
    rewind();
}

void OvStreamStorage::loadFailureThrow(const OvException& failure, const OvString& fileName) const {
    OvException::ThrowCoded(failure.codeGet(), failure.severityGet(), failure.facilityGet(),
                            loadFailurePattern(), fileName, failure.messageGet());
}

void OvStreamStorage::fileLoad(const OvString& name) {
    if (name.empty()) {
        return;
    }
    if (!OvPath::fileExists(name, OvString())) {
        fileName_ = name;
        return;
    }
    OvFile file(name, OvReflection::OvFileFlag::Read | OvReflection::OvFileFlag::Exclusive);
    if (!file.open()) {
        OvException::Throw(loadFailurePattern(), name, file.recentErrorStringGet());
    }
    if (file.lengthGet() > std::uint64_t{fileSizeMaxMegabytes} << 20) {
        OvException::Throw(loadFailurePattern(), name,
                           OvString::format(OvLocale::defaultGet(),
                                            u"the file is larger than the %d MB that a settings "
                                            u"file may hold",
                                            fileSizeMaxMegabytes));
    }
    OvBinBuffer bytes;
    try {
        bytes = file.readAllAsBinBuffer();
    } catch (const OvException& failure) {
        loadFailureThrow(failure, name);
    }
    documentLoad(bytes, name);
    fileName_ = name;
}

void OvStreamStorage::fileWrite(const OvString& path) const {
    try {
        OvFile::contentsReplace(path, documentBytes());
    } catch (const OvException& failure) {
        OvException::ThrowCoded(failure.codeGet(), failure.severityGet(), failure.facilityGet(),
                                u"Could not save document to file '%s', %s", path,
                                failure.messageGet());
    }
}

void OvStreamStorage::save(const OvString& name) {
    if (!name.empty()) {
        const OvPath path = OvPath::createFromFilePath(name);
        if (!path.isOk()) {
            OvException::Throw(u"Could not save document to file '%s'", name);
        }
        const OvString full = path.pathGet(OvReflection::OvPathFlag::Default, OvString());
        fileWrite(full);
        fileName_ = full;
        flagsAdd(OvStreamFlag::File);
        modifiedClear();
        return;
    }
    if (fileName_.empty()) {
        OvException::Throw(u"Could not save the document to default file, document must be "
                           u"saved to the file at list once first");
    }
    fileWrite(fileName_);
    modifiedClear();
}

void OvStreamStorage::finalSave() noexcept {
    const std::uint32_t bound = OvStreamFlag::Write | OvStreamFlag::File;
    if ((flagsGet() & bound) != bound || fileName_.empty()) {
        return;
    }
    OvString reason;
    try {
        if (isModified() || !OvPath::fileExists(fileName_, OvString())) {
            fileWrite(fileName_);
            modifiedClear();
        }
        return;
    } catch (const OvException& failure) {
        reason = failure.messageGet();
    } catch (const std::exception& failure) {
        reason = OvString::fromNarrow(failure.what());
    } catch (...) {
        reason = u"Unknown exception";
    }
    try {
        OvCoreHooks::logPost(2,
                             OvString::format(OvLocale::defaultGet(),
                                              u"Settings file '%s' could not be saved, %s",
                                              fileName_, reason),
                             OvVariant());
    } catch (...) {
        // Nothing more can be done from a destructor.
    }
}
