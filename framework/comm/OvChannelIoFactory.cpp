#include "framework/comm/OvChannelIoFactory.h"

#include "framework/comm/OvChannelIoUart.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvStdNames.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvClassRegistry.h"

const OvClassDescriptor& OvChannelIoFactory::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, u"Communication channel factory", nullptr, OvClassRegistration::Members::own,
        [](OvClassRegistration& r) {
            r.classMethod<32020>(u"channelNamesGet", &OvChannelIoFactory::channelNamesGet,
                                 u"Return collection of all registered channel type names");
            r.classMethod<32029>(u"channelDescriptionGet",
                                 &OvChannelIoFactory::channelDescriptionGet,
                                 u"Return registered channel description by its type name");
            r.classMethod<32020>(u"channelDescriptionsGet",
                                 &OvChannelIoFactory::channelDescriptionsGet,
                                 u"Return collection of all registered channels descriptions");
            r.classMethod<32037>(u"channelCreate", &OvChannelIoFactory::channelCreate,
                                 u"Create channel instance by its name");
            // Inside the one-time build, so repeated registration never lists a class twice.
            namesList().push_back(OvChannelIoUart::ovTypeName);
        });
    return registration.classGet();
}

OvStringArray& OvChannelIoFactory::namesList() {
    static OvStringArray names;
    return names;
}

OvStringArray OvChannelIoFactory::channelNamesGet() {
    return namesList();
}

const OvClassDescriptor& OvChannelIoFactory::channelClassFind(const OvString& name) {
    for (const OvString& listed : namesList()) {
        if (OvString::compare(listed, name, false, OvLocale::defaultGet()) == 0) {
            return *OvClassRegistry::find(listed, true);
        }
    }
    OvException::Throw(OvCoreHooks::translate(u"Channel name '%s' is not registered").c_str(),
                       name);
}

OvString OvChannelIoFactory::channelDescriptionGet(const OvString& name) {
    return channelClassFind(name).descriptionGet();
}

OvStringArray OvChannelIoFactory::channelDescriptionsGet() {
    OvStringArray descriptions;
    descriptions.reserve(namesList().size());
    for (const OvString& listed : namesList()) {
        descriptions.push_back(OvClassRegistry::find(listed, true)->descriptionGet());
    }
    return descriptions;
}

OvBaseIntfPtr OvChannelIoFactory::channelCreate(const OvString& name) {
    return channelClassFind(name).classCall(OvStdNames::newName()).asExistingObject();
}
