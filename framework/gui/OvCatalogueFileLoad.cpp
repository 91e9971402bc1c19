#include "framework/gui/OvCatalogueFileLoad.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"
#include "framework/gui/OvMoReader.h"
#include "framework/reflection/OvVariant.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvFileFlag.h"

namespace {

constexpr std::int32_t logLevelError = 2;

} // namespace

void catalogueSkippedLog(const OvString& path, const OvString& reason) {
    OvCoreHooks::logPost(logLevelError,
                         OvString::format(OvLocale::defaultGet(),
                                          u"Translation catalogue '%s' skipped: %s", path, reason),
                         OvVariant());
}

void catalogueFileLoad(OvStringI18n& set, const OvString& path, const OvString& domain) {
    OvFile file(path, OvReflection::OvFileFlag::Read);
    if (!file.open()) {
        catalogueSkippedLog(path, u"the file cannot be opened");
        return;
    }
    const OvBinBuffer image = file.readAllAsBinBuffer();
    OvMoReader reader(set, image, domain);
    if (!reader.parse()) {
        catalogueSkippedLog(path, u"the file is not a gettext catalogue");
    }
    file.close();
}
