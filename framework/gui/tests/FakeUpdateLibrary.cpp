#include "FakeUpdateLibrary.h"

#include <dlfcn.h>

#include <sstream>

FakeUpdateLibrary::FakeUpdateLibrary(const std::string& build)
    : library_(OvDynamicLibrary::load(
          OvString::fromUtf8(std::string(OV_FAKE_UPDATE_FOLDER) + "/" + build + "/" +
                             OvString::toUtf8(OvAutoUpdater::libraryName)),
          true)) {}

std::vector<std::string> FakeUpdateLibrary::calls() const {
    const auto log =
        reinterpret_cast<const char* (*)()>(library_->procAddressGet(u"fake_update_log", true));
    std::vector<std::string> lines;
    std::istringstream in(log());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

void FakeUpdateLibrary::automaticCheckStore(std::int32_t value) const {
    const auto store = reinterpret_cast<void (*)(std::int32_t)>(
        library_->procAddressGet(u"fake_update_automatic_check_store", true));
    store(value);
}

void FakeUpdateLibrary::release() {
    library_ = OvDynamicLibrary::Holder();
}

bool updateLibraryResident() {
    void* handle =
        ::dlopen(OvString::toUtf8(OvAutoUpdater::libraryName).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        ::dlclose(handle);
    }
    return handle != nullptr;
}
