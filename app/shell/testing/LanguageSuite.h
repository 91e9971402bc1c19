#pragma once
// A suite run once in each of the program's languages, each case named by its language code;
// the interface is back in English after each case, before the case's fixtures go.
//
//   class ScreenClippedTexts : public shelltest::LanguageSuite { ... };
//   INSTANTIATE_TEST_SUITE_P(Languages, ScreenClippedTexts, ::testing::ValuesIn(shelltest::programLanguages),
//                            shelltest::languageCaseName);

#include <gtest/gtest.h>

#include <QStringList>

#include <string>

namespace shelltest {

inline constexpr const char16_t* programLanguages[] = {u"en_GB", u"ru_RU", u"de_DE", u"fr_FR", u"ja_JP", u"ko_KR"};

std::string languageCaseName(const ::testing::TestParamInfo<const char16_t*>& info);

// One finding a line, for a failed check's message.
std::string findingsReport(const QStringList& findings);

class LanguageSuite : public ::testing::TestWithParam<const char16_t*> {
protected:
    void TearDown() override;
};

} // namespace shelltest
