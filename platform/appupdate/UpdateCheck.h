#pragma once
// One check's verdict, from the fetched appcast and the program's own version.

#include "platform/net/HttpResponse.h"

#include <QString>

#include <optional>
#include <string_view>

namespace appupdate {

enum class CheckOutcome { newer, latest, failed };

struct CheckResult {
    CheckOutcome outcome = CheckOutcome::failed;
    // Set for a newer version only.
    QString newVersion;
    QString page;
};

// A failed fetch, a refused appcast or a program version that is not a number sequence fails;
// an appcast whose newest item is not newer than the program reads as the latest.
CheckResult checkResult(const net::HttpResponse& fetched, std::string_view programVersion);

// The notice's text for a result, in the program's language (main thread only); empty when a
// check without interface stays silent.
QString checkResultText(const CheckResult& result, const QString& programVersion, bool withUi);

} // namespace appupdate
