#include "framework/system/OvDynamicLibrary.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/system/OvSystemCall.h"

#include <dlfcn.h>

namespace {

// The loader's text for its last failure.
OvString loaderErrorGet() {
    const char* reason = ::dlerror();
    return reason == nullptr ? OvString() : OvString::fromNarrow(reason, ovNpos);
}

} // namespace

OvDynamicLibrary::OvDynamicLibrary(void* handle, const OvString& path)
    : handle_(handle), path_(path) {}

OvDynamicLibrary::~OvDynamicLibrary() {
    unload();
}

OvDynamicLibrary::Holder OvDynamicLibrary::load(const OvString& path, bool doThrow) {
    void* handle = ::dlopen(OvSystemCall::pathBytesGet(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const OvString reason = loaderErrorGet();
        if (doThrow) {
            OvException::Throw(
                OvCoreHooks::translate(u"Could not load library '%s'; reason: '%s'").c_str(), path,
                reason);
        }
        return Holder();
    }
    return Holder(new OvDynamicLibrary(handle, path));
}

void* OvDynamicLibrary::procAddressGet(const OvString& symbol, bool doThrow) const {
    if (handle_ == nullptr) {
        OvException::Throw(u"Dynamic library is not loaded");
    }
    ::dlerror();
    void* address = ::dlsym(handle_, OvString::toNarrow(symbol).c_str());
    if (address == nullptr && doThrow) {
        OvException::Throw(
            OvCoreHooks::translate(u"Could not find symbol: '%s', in '%s'; reason: '%s'").c_str(),
            symbol, path_, loaderErrorGet());
    }
    return address;
}

void* OvDynamicLibrary::wideProcAddressGet(const OvString& symbol, bool doThrow) const {
    return procAddressGet(symbol + u"W", doThrow);
}

void OvDynamicLibrary::unload() {
    if (handle_ != nullptr) {
        ::dlclose(handle_);
        handle_ = nullptr;
    }
}
