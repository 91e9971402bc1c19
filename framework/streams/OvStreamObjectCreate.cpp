// Object creation: the type name recorded in an OBJECT block becomes a new, empty object,
// made by the stream's factory when it declares objectCreate, else by the class registry.

#include "framework/core/OvStdNames.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/streams/OvStream.h"
#include "framework/streams/OvStreamNames.h"

OvBaseIntfPtr OvStream::objectCreate() {
    const OvReflectedClassIntfPtr object = objectCurrentCreate();
    if (!object.isNull()) {
        objectRead(OvBaseIntfPtr(object));
    }
    return OvBaseIntfPtr(object);
}

OvReflectedClassIntfPtr OvStream::objectCurrentCreate() {
    return objectCreate(objectTypeNameOf(currentBlock_));
}

// A factory that declares the method has the final word: there is no fall-back.
OvReflectedClassIntfPtr OvStream::objectCreate(const OvString& typeName) {
    const OvReflectedClassIntfPtr factory = factory_;
    if (!factory.isNull() && declares(factory, OvStreamNames::objectCreateName(), 1)) {
        return OvReflectedClassIntfPtr(
            factory->call(OvStreamNames::objectCreateName(), OvVariant(typeName))
                .asExistingObject());
    }
    const OvClassDescriptor* descriptor = OvClassRegistry::find(typeName, true);
    return OvReflectedClassIntfPtr(descriptor->classCall(OvStdNames::newName()).asExistingObject());
}
