#include "app/shell/testing/LanguageSuite.h"

#include "app/shell/TDmMain.h"
#include "framework/core/OvString.h"
#include "framework/gui/widgets/OvI18nManager.h"

namespace shelltest {

std::string languageCaseName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return OvString::toUtf8(OvString(info.param));
}

std::string findingsReport(const QStringList& findings) {
    return findings.join(QLatin1Char('\n')).toStdString();
}

void LanguageSuite::TearDown() {
    if (DmMain != nullptr) {
        DmMain->i18nManager->localeSet(u"en_GB");
    }
}

} // namespace shelltest
