#pragma once
// The one place that makes byte channels: the reflected class "OvChannelIoFactory" keeps the
// names of the channel classes it offers and creates a new, closed channel from a name. It
// has class methods only and is never instantiated. Its registration lists
// "OvChannelIoUart", whose class must be registered first.

#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"

class OvClassDescriptor;

class OvChannelIoFactory {
public:
    static constexpr const char16_t* ovTypeName = u"OvChannelIoFactory";

    // Registers the factory and its channel list once, however often it is called.
    static const OvClassDescriptor& classInfoGetStatic();

    // The registered channel class names; empty before the registration.
    static OvStringArray channelNamesGet();
    // The translated description of a listed class; throws for a name not on the list.
    static OvString channelDescriptionGet(const OvString& name);
    // The descriptions of every listed class, in list order.
    static OvStringArray channelDescriptionsGet();
    // A new object of the listed class (exact name) in the only owning pointer; throws
    // "Channel name '%s' is not registered" for any other name.
    static OvBaseIntfPtr channelCreate(const OvString& name);

private:
    static OvStringArray& namesList();
    // The class descriptor of a listed name.
    static const OvClassDescriptor& channelClassFind(const OvString& name);
};
