#pragma once
// Reflected 128-bit identifier: one object holds one GUID. Created empty, from a variant
// (text, bytes or another identifier) or as a random version-4 value; compares itself
// bytewise, renders itself as text, and stores itself in an object stream as its 16 bytes.
// Reached by name only. No lock: one thread at a time.

#include "framework/codecs/OvGuid.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

class OvUUID : public OvReflectedRc<OvUUID> {
public:
    static constexpr const char16_t* ovTypeName = u"OvUUID";

    explicit OvUUID(const GUID& value = GUID()) noexcept : value_(value) {}

    static const OvClassDescriptor& classInfoGetStatic();

    // A random version-4 value (RFC 4122 variant) drawn from the system's entropy source.
    static GUID generate();
    // The zero GUID for an empty variant, a null object or an empty text; the value of a
    // 16-byte buffer in storage order, of a 32-byte buffer read as 32 hexadecimal digits,
    // of a text (guidFromString) or of another identifier. Anything else raises "Could not
    // convert variant to UUID".
    static GUID guidFromVariant(const OvVariant& value);

    const GUID& valueGet() const noexcept { return value_; }

    // The argument's 16 stored bytes against this object's, as unsigned bytes from the
    // first: a VAR_INT of -1, 0 or 1, the argument first.
    OvVariant compare(const OvVariant& value) const;
    // Dashed form when dashed, else raw form.
    OvString asString(bool dashed) const;
    // The value as the 16-byte payload of the stream's current block, and back. Reading
    // accepts exactly 16 bytes and changes the value only when everything succeeded.
    void streamRead(const OvBaseIntfPtr& stream);
    void streamWrite(const OvBaseIntfPtr& stream);

    // The property "string": dashed form; writing parses the text (guidFromString).
    virtual OvString stringGet() const;
    virtual void stringSet(const OvString& text);

private:
    static OvBaseIntfPtr create();
    static OvBaseIntfPtr create(const OvVariant& value);
    static OvBaseIntfPtr createGenerated();

    GUID value_;
};
