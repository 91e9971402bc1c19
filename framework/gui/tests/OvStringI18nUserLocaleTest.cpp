#include "framework/gui/OvStringI18n.h"

#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the three locale variables for one case (null: unset) and restores them afterwards.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (std::size_t i = 0; i < std::size(variables); ++i) {
            if (const char* value = std::getenv(variables[i])) {
                saved_[i] = value;
            }
        }
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < std::size(variables); ++i) {
            variableSet(variables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    static void variableSet(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::optional<std::string> saved_[std::size(variables)];
};

struct UserLocaleCase {
    const char* all;
    const char* messages;
    const char* lang;
    const char16_t* language;
    const char16_t* country;
};

TEST(OvStringI18nUserLocale, ComesFromTheStrongestLocaleVariableSet) {
    const UserLocaleCase cases[] = {
        {"ru_RU.UTF-8", "de_DE", "fr_FR", u"ru", u"RU"},
        {nullptr, "de_DE@euro", "fr_FR", u"de", u"DE"},
        {nullptr, nullptr, "pt_BR", u"pt", u"BR"},
        // An empty variable counts as unset.
        {"", "", "fr", u"fr", u""},
        {nullptr, nullptr, "sr_RS.UTF-8@latin", u"sr", u"RS"},
        // Nothing set, or no language named.
        {nullptr, nullptr, nullptr, u"en", u""},
        {nullptr, nullptr, "C.UTF-8", u"en", u""},
        {"POSIX", nullptr, "ru_RU", u"en", u""},
    };
    const LocaleEnvironment restore;
    for (const UserLocaleCase& user : cases) {
        LocaleEnvironment::variableSet("LC_ALL", user.all);
        LocaleEnvironment::variableSet("LC_MESSAGES", user.messages);
        LocaleEnvironment::variableSet("LANG", user.lang);
        EXPECT_EQ(OvStringI18n::userLocaleGet(), ovTexts({user.language, user.country}))
            << (user.all ? user.all : "-") << " " << (user.messages ? user.messages : "-") << " "
            << (user.lang ? user.lang : "-");
    }
}

} // namespace
