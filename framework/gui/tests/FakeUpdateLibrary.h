#pragma once
// The call-logging stand-in for the update library, put into the process before the binding
// loads the library: the test program's folders hold none, so the binding comes to the bare name,
// and a library already loaded under that soname answers it. Each test thus chooses the build it
// gets without touching the library search.

#include "framework/gui/OvAutoUpdater.h"
#include "framework/system/OvDynamicLibrary.h"

#include <cstdint>
#include <string>
#include <vector>

class FakeUpdateLibrary {
public:
    // The build in the folder "complete" or "without-<entry point>".
    explicit FakeUpdateLibrary(const std::string& build);

    // The calls so far, one line each ("set_appcast_url <url>").
    std::vector<std::string> calls() const;
    // What the library's automatic-check getter answers from now on.
    void automaticCheckStore(std::int32_t value) const;
    // Lets the stand-in go; the process keeps it only while the binding holds it.
    void release();

private:
    OvDynamicLibrary::Holder library_;
};

// Whether a library with the update library's soname is in the process, asked without loading.
bool updateLibraryResident();
