// The reflected class "OvPath": its properties, the instance forms of the file-system tests,
// and the class methods, with the entries that adapt them to their call shapes.

#include "framework/reflection/OvClassRegistration.h"
#include "framework/system/OvPath.h"

#include <memory>

namespace {

// A heap path filled by the step; freed again when the step raises.
template <class Fill> OvBaseIntfPtr heapPathMake(Fill fill) {
    auto path = std::make_unique<OvPath>();
    fill(*path);
    path->onHeapSet();
    return OvBaseIntfPtr(static_cast<OvBaseIntf*>(path.release()), true, false);
}

} // namespace

const OvClassDescriptor& OvPath::classInfoGetStatic() {
    using T = OvPath;
    using Accessor = OvPropertyAccessor;
    static const OvClassRegistration registration(
        u"OvPath", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            const auto property = [&r](const char16_t* name, Accessor reader, Accessor writer) {
                r.property(name, OvString(), OvString(), OvVariant(), std::move(reader),
                           std::move(writer), OvVariant(), false);
            };
            property(u"isOk", Accessor::reader<2>(&T::isOk), Accessor::none());
            property(u"isUNC", Accessor::reader<2>(&T::isUNC), Accessor::none());
            property(u"isRemote", Accessor::reader<2>(&T::isRemote), Accessor::none());
            property(u"isRelative", Accessor::reader<2>(&T::isRelative), Accessor::none());
            property(u"isAbsolute", Accessor::reader<2>(&T::isAbsolute), Accessor::none());
            property(u"hasVars", Accessor::reader<2>(&T::hasVars), Accessor::none());
            property(u"isFile", Accessor::reader<2>(&T::isFile), Accessor::none());
            property(u"hasDirs", Accessor::reader<2>(&T::hasDirs), Accessor::none());
            property(u"root", Accessor::reader<5>(&T::rootGet), Accessor::none());
            property(u"volume", Accessor::reader<5>(&T::volumeGet), Accessor::none());
            property(u"dirs", Accessor::reader<119>(&T::dirsGet), Accessor::none());
            property(u"fileName", Accessor::reader<5>(&T::fileNameGet),
                     Accessor::writer<6>(&T::fileNameSet));
            property(u"fileExt", Accessor::reader<5>(&T::fileExtGet),
                     Accessor::writer<6>(&T::fileExtSet));
            property(u"fileNameExt", Accessor::reader<5>(&T::fileNameExtGet), Accessor::none());

            using Test = bool (T::*)(const OvString&) const;
            using StaticTest = bool (*)(const OvString&, const OvString&);
            r.method<25>(u"exists", static_cast<Test>(&T::exists));
            r.method<25>(u"fileExists", static_cast<Test>(&T::fileExists));
            r.method<25>(u"dirExists", static_cast<Test>(&T::dirExists));
            r.method<5>(u"separatorGet", &T::separatorEntry);
            r.method<134>(u"pathCreate",
                          static_cast<void (T::*)(const OvString&) const>(&T::pathCreate));
            r.method<204>(u"pathGet", &T::pathGet);

            r.classMethod<32082>(u"create", &T::objectCreate);
            r.classMethod<32037>(u"createFromPath", &T::objectFromPathCreate);
            r.classMethod<32037>(u"createFromFilePath", &T::objectFromFilePathCreate);
            r.classMethod<32006>(u"fileRemove", &T::fileRemove);
            r.classMethod<32006>(u"dirRemove", &T::dirRemove);
            r.classMethod<32079>(u"cwdGet", &T::cwdGet);
            r.classMethod<32006>(u"cwdSet", &T::cwdSet);
            r.classMethod<32080>(u"exists", static_cast<StaticTest>(&T::exists));
            r.classMethod<32080>(u"fileExists", static_cast<StaticTest>(&T::fileExists));
            r.classMethod<32080>(u"dirExists", static_cast<StaticTest>(&T::dirExists));
            r.classMethod<32081>(
                u"pathCreate",
                static_cast<void (*)(const OvString&, const OvString&)>(&T::pathCreate));
            r.classMethod<32079>(u"stdAppPathGet", &T::stdAppPathGet);
            r.classMethod<32079>(u"stdAppDataGet", &T::stdAppDataGet);
            r.classMethod<32079>(u"stdLocalAppDataGet", &T::stdLocalAppDataGet);
            r.classMethod<32079>(u"stdHomeGet", &T::stdHomeGet);
            r.classMethod<32079>(u"stdDocsGet", &T::stdDocsGet);
            r.classMethod<32079>(u"stdPublicDocsGet", &T::stdPublicDocsGet);
            r.classMethod<32079>(u"stdDownloadsGet", &T::stdDownloadsGet);
            r.classMethod<32079>(u"stdPublicDownloadsGet", &T::stdPublicDownloadsGet);
            r.classMethod<32079>(u"stdSysRootGet", &T::stdSysRootGet);
            r.classMethod<32029>(u"makeSafe",
                                 static_cast<OvString (*)(const OvString&)>(&T::makeSafeEntry));
            r.classMethod<32090>(
                u"makeSafe",
                static_cast<OvString (*)(const OvString&, const OvString&, const OvVariant&)>(
                    &T::makeSafeEntry));
            r.classMethod<32020>(u"stdDriveNamesGet", &T::stdDriveNamesGet);
            r.classMethod<32020>(u"stdDataRootsGet", &T::stdDataRootsGet);
        });
    return registration.classGet();
}

OvString OvPath::separatorEntry() const {
    const char16_t separator = nativeSeparatorGet();
    return OvString::fromUnits({&separator, 1});
}

OvBaseIntfPtr OvPath::objectCreate(const OvString& folder, const OvString& fileName,
                                   const OvString& fileExt) {
    return heapPathMake([&](OvPath& path) {
        path.pathParse(folder, false);
        path.fileNameSet(fileName);
        path.fileExtSet(fileExt);
    });
}

OvBaseIntfPtr OvPath::objectFromPathCreate(const OvString& path) {
    return heapPathMake([&](OvPath& made) { made.pathParse(path, false); });
}

OvBaseIntfPtr OvPath::objectFromFilePathCreate(const OvString& path) {
    return heapPathMake([&](OvPath& made) { made.pathParse(path, true); });
}

OvString OvPath::makeSafeEntry(const OvString& name) {
    return makeSafe(name, OvString(), u'_');
}

OvString OvPath::makeSafeEntry(const OvString& name, const OvString& extra,
                               const OvVariant& replacement) {
    return makeSafe(name, extra, replacement.asChar(OvLocale::defaultGet()));
}
