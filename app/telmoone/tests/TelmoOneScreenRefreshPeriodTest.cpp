// The refresh period edited in whole seconds: what a committed text applies and what the edit
// shows afterwards, and what the period setter applies.

#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "platform/ui/Edit.h"

namespace {

using telmoonetest::ScreenFixture;

struct periodCase {
    const char* name;
    const char* typed;
    std::uint32_t period;
    const char* shown;
};

class ScreenRefreshPeriod : public ::testing::TestWithParam<periodCase> {
protected:
    ScreenFixture fixture_;
};

// With 10 s in force, the text committed as the user would (Enter or leaving the edit).
TEST_P(ScreenRefreshPeriod, ACommittedTextAppliesItsPeriod) {
    const periodCase& c = GetParam();
    TFrameTelmoOne& screen = fixture_.make(nullptr, screenMode::dataFile);
    // The edit's own filter would refuse most of these texts; the commit must cope anyway.
    screen.txtDataRefreshPeriod_->filterCharSet(QString());
    screen.txtDataRefreshPeriod_->maxLengthSet(0);
    screen.txtDataRefreshPeriod_->textSet(QString::fromUtf8(c.typed));
    screen.txtDataRefreshPeriod_->onChange();
    EXPECT_EQ(screen.refreshPeriodGet(), c.period);
    EXPECT_EQ(screen.workerGet().refreshPeriodGet(), c.period);
    EXPECT_EQ(screen.txtDataRefreshPeriod_->textGet(), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ScreenRefreshPeriod,
    ::testing::Values(periodCase{"empty", "", 2000, "2"}, periodCase{"letters", "abc", 2000, "2"},
                      periodCase{"negative", "-5", 2000, "2"}, periodCase{"fraction", "1.5", 2000, "2"},
                      periodCase{"leadingBlank", " 10", 2000, "2"}, periodCase{"zero", "0", 2000, "2"},
                      periodCase{"one", "1", 2000, "2"}, periodCase{"two", "2", 2000, "2"},
                      periodCase{"hour", "3600", 3600000, "3600"}, periodCase{"beyondTheHour", "3601", 3600000, "3600"},
                      periodCase{"farBeyond", "99999", 3600000, "3600"},
                      periodCase{"beyondAnyNumber", "99999999999999999999999", 3600000, "3600"},
                      // The period in force: the text stays as typed.
                      periodCase{"leadingZeros", "0010", 10000, "0010"}),
    [](const ::testing::TestParamInfo<periodCase>& info) { return std::string(info.param.name); });

} // namespace
