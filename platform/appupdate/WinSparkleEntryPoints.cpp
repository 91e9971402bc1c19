// The library's C entry points, under the names the program's binding looks up. Texts from the
// program are zero-terminated UTF-16 (char16_t), the appcast address UTF-8.

#include "platform/appupdate/UpdateNotice.h"
#include "platform/appupdate/Updater.h"
#include "platform/ui/Shell.h"

#include <cstdint>
#include <ctime>

#define UPDATE_EXPORT extern "C" __attribute__((visibility("default")))

using appupdate::Updater;

UPDATE_EXPORT void win_sparkle_init() {
    Updater::instance().init();
}

UPDATE_EXPORT void win_sparkle_cleanup() {
    Updater::instance().cleanup();
}

UPDATE_EXPORT void win_sparkle_set_appcast_url(const char* utf8Url) {
    Updater::instance().appcastUrlSet(utf8Url != nullptr ? utf8Url : "");
}

UPDATE_EXPORT void win_sparkle_set_app_details(const char16_t* /*company*/, const char16_t* /*applicationName*/,
                                               const char16_t* version) {
    Updater::instance().appDetailsSet(QString::fromUtf16(version));
}

UPDATE_EXPORT std::time_t win_sparkle_get_last_check_time() {
    return Updater::instance().lastCheckTime();
}

UPDATE_EXPORT void win_sparkle_set_automatic_check_for_updates(std::int32_t on) {
    Updater::instance().automaticCheckSet(on != 0);
}

UPDATE_EXPORT std::int32_t win_sparkle_get_automatic_check_for_updates() {
    return Updater::instance().automaticCheck() ? 1 : 0;
}

UPDATE_EXPORT void win_sparkle_set_update_check_interval(std::int32_t seconds) {
    Updater::instance().checkIntervalSet(seconds);
}

UPDATE_EXPORT std::int32_t win_sparkle_get_update_check_interval() {
    return Updater::instance().checkInterval();
}

UPDATE_EXPORT void win_sparkle_check_update_with_ui() {
    Updater::instance().checkStart(true);
}

UPDATE_EXPORT void win_sparkle_check_update_without_ui() {
    Updater::instance().checkStart(false);
}

// The program's window the notices stay above, a QWidget of the program's Qt; null for none.
UPDATE_EXPORT void telmolab_update_owner_set(void* window) {
    appupdate::updateNoticeOwnerSet(static_cast<QWidget*>(window));
}

// For headless tests: notice answers true to press the page button; open takes what the shell
// would open and answers whether it opened. Null for either gives that back to the user.
UPDATE_EXPORT void telmolab_update_script_set(int (*notice)(const char16_t* text, const char16_t* page),
                                              int (*open)(const char* url)) {
    appupdate::updateNoticeScriptSet(notice == nullptr ? appupdate::UpdateNoticeScript()
                                                       : [notice](const appupdate::UpdateNoticeRequest& request) {
                                                             return notice(reinterpret_cast<const char16_t*>(request.text.utf16()),
                                                                           reinterpret_cast<const char16_t*>(request.page.utf16())) != 0;
                                                         });
    ui::Shell::hookSet(open == nullptr ? ui::Shell::Hook() : [open](const QUrl& url) {
        return open(url.toString().toUtf8().constData()) != 0;
    });
}
