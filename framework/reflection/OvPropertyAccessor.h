#pragma once
// The reader or the writer of a reflected property: its signature id (-1 when absent) and
// its bound member function. Made only through reader<id>, writer<id> and none(), so the
// id is always one a property accessor may have and the member always fits it:
//
//   OvPropertyAccessor::reader<5>(&OvRegEx::patternGet)   // OvString () const
//   OvPropertyAccessor::writer<6>(&OvRegEx::patternSet)   // void (const OvString&)

#include "framework/reflection/OvBoundFunction.h"
#include "framework/reflection/OvMethodBinding.h"

#include <cstdint>

class OvPropertyAccessor {
public:
    const std::int32_t signature;
    const OvBoundFunction function;

    bool isPresent() const noexcept { return !function.isNull(); }

    // No accessor: the property is write-only or read-only.
    static OvPropertyAccessor none() { return OvPropertyAccessor(-1, OvBoundFunction()); }
    // A const member without parameters (or a plain function of the const object).
    template <std::int32_t Id, class F>
    requires OvBinding::ReaderBindable<Id, F>
    static OvPropertyAccessor reader(F function) {
        return OvPropertyAccessor(Id, OvBinding::bindReader<Id>(function));
    }
    // A member of one parameter returning nothing.
    template <std::int32_t Id, class F>
    requires OvBinding::WriterBindable<Id, F>
    static OvPropertyAccessor writer(F function) {
        return OvPropertyAccessor(Id, OvBinding::bindInstance<Id>(function));
    }

private:
    OvPropertyAccessor(std::int32_t id, const OvBoundFunction& bound)
        : signature(id), function(bound) {}
};
