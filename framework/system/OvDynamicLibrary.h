#pragma once
// A library loaded at run time (dlopen) and its entry points by name. Made only by load, held
// in a shared holder; the library is released when the last holder lets it go, or by unload.
// Entry points are looked up anew on every call. No lock of its own.

#include "framework/core/OvSharedPtr.h"
#include "framework/core/OvString.h"

class OvDynamicLibrary {
public:
    using Holder = OvSharedPtr<OvDynamicLibrary>;

    // The loaded library; on failure raises "Could not load library '%s'; reason: '%s'" with
    // doThrow, else gives an empty holder.
    static Holder load(const OvString& path, bool doThrow);
    ~OvDynamicLibrary();
    OvDynamicLibrary(const OvDynamicLibrary&) = delete;
    OvDynamicLibrary& operator=(const OvDynamicLibrary&) = delete;

    // The address of the exported symbol (its UTF-16 units cut to bytes); when it is missing,
    // raises "Could not find symbol: '%s', in '%s'; reason: '%s'" with doThrow, else null.
    // An unloaded library raises "Dynamic library is not loaded" either way.
    void* procAddressGet(const OvString& symbol, bool doThrow) const;
    // The same for the symbol with "W" appended.
    void* wideProcAddressGet(const OvString& symbol, bool doThrow) const;
    // Releases this load of the library; a second call does nothing.
    void unload();

    const OvString& pathGet() const noexcept { return path_; }

private:
    OvDynamicLibrary(void* handle, const OvString& path);

    void* handle_;
    OvString path_;
};
