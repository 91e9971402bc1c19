#pragma once
// The binding to the application-update library, which the program does not link but loads at
// run time: from the installed program's library folder (../lib from the program), then from the
// program's own folder (the build tree's), else by its bare file name, where the platform's
// library search decides where it comes from; a packager may leave it out. The program names its
// folders itself: the loader looks in them only where the program's run path names them, and a
// sanitizer's dlopen ignores the run path. Active only when the library and all eleven of its
// entry points are found; otherwise inactive for its whole life: every operation does nothing,
// silently, and automatic checks read as off. The owner hand-over is a twelfth entry point,
// which a library may lack and still be used. Not copied; main thread only, no lock.

#include "framework/core/OvString.h"
#include "framework/system/OvDynamicLibrary.h"

#include <cstdint>
#include <ctime>

class QWidget;

class OvAutoUpdater {
public:
    // The library's file name, without a folder.
    static constexpr const char16_t* libraryName = u"libtelmolab-update.so";

    // Loads the library and, when it is complete, hands it the application's identity. Never
    // raises for a missing library or entry point.
    OvAutoUpdater(const OvString& company, const OvString& applicationName,
                  const OvString& version);
    // Shuts the library down when it was initialised, then releases it.
    ~OvAutoUpdater();
    OvAutoUpdater(const OvAutoUpdater&) = delete;
    OvAutoUpdater& operator=(const OvAutoUpdater&) = delete;

    // Hands the appcast address over as UTF-8; an initialised library is shut down first, and
    // the next check initialises it again.
    void appcastUrlSet(const OvString& url);
    // Starts a check with the library's own user interface or silently; initialises the
    // library first when needed. Returns when the library's call returns.
    void updateCheck(bool withUi);
    // The program's window the library's notices stay above and wait for while it is hidden;
    // nothing with a library that cannot take it.
    void ownerSet(QWidget* window);
    // Whether the library was found complete; when not, every operation does nothing.
    bool isActive() const { return active_; }
    // True only while active and when the library answers exactly 1.
    bool automaticCheckGet() const;
    void automaticCheckSet(bool on);

private:
    // The library's C entry points; texts are zero-terminated.
    struct EntryPoints {
        void (*init)() = nullptr;
        void (*cleanup)() = nullptr;
        void (*setAppcastUrl)(const char* utf8Url) = nullptr;
        void (*setAppDetails)(const char16_t* company, const char16_t* applicationName,
                              const char16_t* version) = nullptr;
        std::time_t (*getLastCheckTime)() = nullptr;
        void (*setAutomaticCheckForUpdates)(std::int32_t on) = nullptr;
        std::int32_t (*getAutomaticCheckForUpdates)() = nullptr;
        void (*setUpdateCheckInterval)(std::int32_t seconds) = nullptr;
        std::int32_t (*getUpdateCheckInterval)() = nullptr;
        void (*checkUpdateWithUi)() = nullptr;
        void (*checkUpdateWithoutUi)() = nullptr;
        // Optional; the window is a QWidget of the program's Qt.
        void (*setOwner)(void* window) = nullptr;
    };

    // Looks up every entry point, in the library's table order; true when none is missing.
    bool entryPointsResolve();

    OvDynamicLibrary::Holder library_;
    EntryPoints entry_;
    bool active_ = false;
    // init was called and cleanup has not been called since; only ever set while active.
    bool initialised_ = false;
};
