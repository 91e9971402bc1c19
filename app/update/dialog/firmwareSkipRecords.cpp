#include "app/update/dialog/firmwareSkipRecords.h"

#include "app/data/services/appFolders.h"
#include "app/update/feed/firmwareVersion.h"
#include "framework/core/Exception.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamContextScope.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"

#include <mutex>
#include <optional>

namespace {

constexpr const char16_t* skipValueName = u"SKIP";

// Every dialog's check thread and every dialog's skip go through the one file: one read and
// write at a time in the program.
std::mutex fileLock;

// The contexts of one instrument, open while it lives, the inner one closed first.
class instrumentRecord {
public:
    instrumentRecord(const OvStreamIntfPtr& settings, const OvString& deviceName, const OvString& serial)
        : family_(settings, deviceName) {
        if (family_.opened) {
            instrument_.emplace(settings, serial);
        }
    }

    bool opened() const { return instrument_.has_value() && instrument_->opened; }

private:
    OvStreamContextOpenCreateScope family_;
    std::optional<OvStreamContextOpenCreateScope> instrument_;
};

} // namespace

firmwareSkipRecords::firmwareSkipRecords(const OvString& deviceName)
    : deviceName_(deviceName), path_(userDataXmlPathGet(u"updater")) {
    const std::lock_guard<std::mutex> guard(fileLock);
    fileOpen();
}

OvStreamIntfPtr firmwareSkipRecords::fileOpen() const {
    return OvStreamXml::create(OvReflection::OvStreamFlag::Read | OvReflection::OvStreamFlag::Write |
                                   OvReflection::OvStreamFlag::File,
                               path_, OvBaseIntfPtr());
}

bool firmwareSkipRecords::isVersionSkipped(const OvString& serial, const OvString& version) {
    const std::lock_guard<std::mutex> guard(fileLock);
    const OvStreamIntfPtr settings = fileOpen();
    const instrumentRecord record(settings, deviceName_, serial);
    if (!record.opened() || !settings->valueExists(skipValueName)) {
        return false;
    }
    OvString skipped;
    try {
        skipped = settings->valueRead(skipValueName, OvVariant()).asString();
    } catch (const Exception&) {
        // A value without a text (a damaged or hand-edited file) is no skip: the check goes on.
        return false;
    }
    return firmwareVersionCompare(skipped, version) >= 0;
}

void firmwareSkipRecords::skippedVersionAdd(const OvString& serial, const OvString& version) {
    const std::lock_guard<std::mutex> guard(fileLock);
    const OvStreamIntfPtr settings = fileOpen();
    const instrumentRecord record(settings, deviceName_, serial);
    if (record.opened()) {
        settings->valueWrite(skipValueName, OvVariant(version));
    }
}
