#include "app/shell/settingsFileOpen.h"

#include "framework/codecs/OvAppLog.h"
#include "framework/core/Exception.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"

#include <cstdio>

namespace {

OvStreamIntfPtr streamCreate(const OvString& path) {
    using OvReflection::OvStreamFlag;
    return OvStreamXml::create(OvStreamFlag::Read | OvStreamFlag::Write | OvStreamFlag::File, path, OvBaseIntfPtr());
}

} // namespace

OvStreamIntfPtr settingsFileOpen(const OvString& path) {
    try {
        return streamCreate(path);
    } catch (const Exception& failure) {
        appLogPost(1, failure.Message(), OvVariant(path));
    }
    const std::string file = OvString::toUtf8(path);
    const std::string kept = file + ".damaged";
    if (std::rename(file.c_str(), kept.c_str()) != 0) {
        std::remove(file.c_str());
    }
    return streamCreate(path);
}
