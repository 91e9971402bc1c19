#pragma once
// The reflected value range "OvRange": an optional lower bound min and upper bound max, each
// inclusive or strict. A bound is open when it is empty or a null object reference. Bounds
// are kept exactly as given, type included, and never checked against each other. Made only
// by the class methods (new and the eight factories), which hand the range back inside an
// object variant holding its only reference. Bounds and flags never change after creation,
// so any number of threads may ask the same range at once; no lock.
//
//   const OvVariant month = OvRange::createMinInclMaxIncl(1u, 12u);

#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

class OvRange : public OvReflectedRc<OvRange> {
public:
    static constexpr const char16_t* ovTypeName = u"OvRange";

    static const OvClassDescriptor& classInfoGetStatic();

    // The reflected "new": the flags are read as variant booleans ("false", "0", the empty
    // text, zero and the empty variant mean inclusive).
    static OvVariant create(const OvVariant& min, const OvVariant& isStrictMin,
                            const OvVariant& max, const OvVariant& isStrictMax);
    static OvVariant createMinExcl(const OvVariant& min);
    static OvVariant createMinIncl(const OvVariant& min);
    static OvVariant createMaxExcl(const OvVariant& max);
    static OvVariant createMaxIncl(const OvVariant& max);
    static OvVariant createMinExclMaxExcl(const OvVariant& min, const OvVariant& max);
    static OvVariant createMinInclMaxIncl(const OvVariant& min, const OvVariant& max);
    static OvVariant createMinExclMaxIncl(const OvVariant& min, const OvVariant& max);
    static OvVariant createMinInclMaxExcl(const OvVariant& min, const OvVariant& max);

    // Whether the value passes both bounds under the variant ordering, the bound on the left.
    // Both bounds are always compared, so a failing conversion in either one throws. A value
    // that the ordering cannot place against a bound (a NaN) passes no bound.
    bool has(const OvVariant& value) const;

    // The bounds as stored, and their flags.
    virtual OvVariant minGet() const;
    virtual bool isStrictMinGet() const;
    virtual OvVariant maxGet() const;
    virtual bool isStrictMaxGet() const;

private:
    OvRange(const OvVariant& min, bool isStrictMin, const OvVariant& max, bool isStrictMax);

    static OvVariant make(const OvVariant& min, bool isStrictMin, const OvVariant& max,
                          bool isStrictMax);
    bool lowerPasses(const OvVariant& value) const;
    bool upperPasses(const OvVariant& value) const;

    // Released max first, then min.
    OvVariant min_;
    bool isStrictMin_;
    OvVariant max_;
    bool isStrictMax_;
};
