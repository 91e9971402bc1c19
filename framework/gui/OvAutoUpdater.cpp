#include "framework/gui/OvAutoUpdater.h"

#include "framework/system/OvPath.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Where the library is looked for, in order: the program's library folder as installed, the
// program's own folder (the build tree's), then the bare name for the library search. The bare
// name alone is not enough: a sanitizer's dlopen ignores the program's run path.
std::vector<OvString> libraryPlaces() {
    std::vector<OvString> places;
    const OvString program = OvPath::stdAppPathGet();
    const std::uint32_t separator = program.rfind(u'/');
    if (separator != ovNpos) {
        const OvString folder = program.substr(0, separator + 1);
        places.push_back(folder + u"" TELMOLAB_INSTALLED_LIBRARY_FOLDER u"/" + OvAutoUpdater::libraryName);
        places.push_back(folder + OvAutoUpdater::libraryName);
    }
    places.emplace_back(OvAutoUpdater::libraryName);
    return places;
}

OvDynamicLibrary::Holder libraryLoad() {
    for (const OvString& place : libraryPlaces()) {
        if (OvDynamicLibrary::Holder library = OvDynamicLibrary::load(place, false)) {
            return library;
        }
    }
    return OvDynamicLibrary::Holder();
}

template <typename Entry>
bool entryPointResolve(const OvDynamicLibrary& library, const char16_t* symbol, Entry& entry) {
    entry = reinterpret_cast<Entry>(library.procAddressGet(symbol, false));
    return entry != nullptr;
}

} // namespace

OvAutoUpdater::OvAutoUpdater(const OvString& company, const OvString& applicationName,
                             const OvString& version)
    : library_(libraryLoad()) {
    // A library without one of the entry points stays loaded, unused, until destruction.
    active_ = library_ && entryPointsResolve();
    if (active_) {
        entryPointResolve(*library_, u"telmolab_update_owner_set", entry_.setOwner);
        entry_.setAppDetails(company.c_str(), applicationName.c_str(), version.c_str());
    }
}

OvAutoUpdater::~OvAutoUpdater() {
    // Shut down before the holder lets the library go: its background work runs in its code.
    if (active_ && initialised_) {
        entry_.cleanup();
    }
}

bool OvAutoUpdater::entryPointsResolve() {
    const OvDynamicLibrary& library = *library_;
    // A braced list runs its elements in order: every entry point is looked up, missing or not.
    const bool found[] = {
        entryPointResolve(library, u"win_sparkle_init", entry_.init),
        entryPointResolve(library, u"win_sparkle_cleanup", entry_.cleanup),
        entryPointResolve(library, u"win_sparkle_set_appcast_url", entry_.setAppcastUrl),
        entryPointResolve(library, u"win_sparkle_set_app_details", entry_.setAppDetails),
        entryPointResolve(library, u"win_sparkle_get_last_check_time", entry_.getLastCheckTime),
        entryPointResolve(library, u"win_sparkle_set_automatic_check_for_updates",
                          entry_.setAutomaticCheckForUpdates),
        entryPointResolve(library, u"win_sparkle_get_automatic_check_for_updates",
                          entry_.getAutomaticCheckForUpdates),
        entryPointResolve(library, u"win_sparkle_set_update_check_interval",
                          entry_.setUpdateCheckInterval),
        entryPointResolve(library, u"win_sparkle_get_update_check_interval",
                          entry_.getUpdateCheckInterval),
        entryPointResolve(library, u"win_sparkle_check_update_with_ui", entry_.checkUpdateWithUi),
        entryPointResolve(library, u"win_sparkle_check_update_without_ui",
                          entry_.checkUpdateWithoutUi),
    };
    return std::all_of(std::begin(found), std::end(found), [](bool each) { return each; });
}

void OvAutoUpdater::appcastUrlSet(const OvString& url) {
    if (!active_) {
        return;
    }
    // Converted first: a text that has no UTF-8 form raises before the library is touched.
    const std::string utf8Url = OvString::toUtf8(url);
    if (initialised_) {
        entry_.cleanup();
        initialised_ = false;
    }
    entry_.setAppcastUrl(utf8Url.c_str());
}

void OvAutoUpdater::updateCheck(bool withUi) {
    if (!active_) {
        return;
    }
    if (!initialised_) {
        entry_.init();
        initialised_ = true;
    }
    if (withUi) {
        entry_.checkUpdateWithUi();
    } else {
        entry_.checkUpdateWithoutUi();
    }
}

void OvAutoUpdater::ownerSet(QWidget* window) {
    if (active_ && entry_.setOwner != nullptr) {
        entry_.setOwner(window);
    }
}

bool OvAutoUpdater::automaticCheckGet() const {
    return active_ && entry_.getAutomaticCheckForUpdates() == 1;
}

void OvAutoUpdater::automaticCheckSet(bool on) {
    if (active_) {
        entry_.setAutomaticCheckForUpdates(on ? 1 : 0);
    }
}
