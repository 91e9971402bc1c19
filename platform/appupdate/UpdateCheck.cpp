#include "platform/appupdate/UpdateCheck.h"

#include "platform/appupdate/Appcast.h"
#include "platform/appupdate/UpdateTexts.h"

namespace appupdate {

CheckResult checkResult(const net::HttpResponse& fetched, std::string_view programVersion) {
    const std::optional<UpdateVersion> current = UpdateVersion::parse(programVersion);
    const std::optional<AppcastItem> newest =
        fetched.ok ? appcastNewestItem(fetched.bytes) : std::nullopt;
    if (!current || !newest) {
        return {};
    }
    if (newest->version <= *current) {
        return {CheckOutcome::latest, {}, {}};
    }
    return {CheckOutcome::newer, QString::fromStdString(newest->versionText),
            QString::fromStdString(newest->page)};
}

QString checkResultText(const CheckResult& result, const QString& programVersion, bool withUi) {
    switch (result.outcome) {
    case CheckOutcome::newer:
        return updateText("Version %1 is available (you have %2).")
            .arg(result.newVersion, programVersion);
    case CheckOutcome::latest:
        return withUi ? updateText("You have the latest version.") : QString();
    case CheckOutcome::failed:
        return withUi ? updateText("The update check failed.") : QString();
    }
    return {};
}

} // namespace appupdate
