/*
 * Checks with a table that LanguageIdOf takes the first of its three locale values that is neither
 * null nor empty and maps it to a language identifier.
 */
#include "platform/locale/UserLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(UserLocale, LanguageIdFollowsTheMessageLocalePrecedence)
{
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* id;
    };
    // The encoding after the dot does not matter: zh_CN gives 0804 with UTF-8 and with GB18030.
    // Other Chinese regions such as zh_HK, other languages and no value at all end at 0409. "C" is
    // a set value, so it hides the Chinese LANG.
    for (const Case& c : {
             Case{nullptr, nullptr, "zh_CN.UTF-8", "0804"},
             Case{nullptr, nullptr, "zh_TW.UTF-8", "0404"},
             Case{nullptr, nullptr, "en_US.UTF-8", "0409"},
             Case{nullptr, nullptr, "de_DE@euro", "0409"},
             Case{nullptr, nullptr, "zh_HK.UTF-8", "0409"},
             Case{nullptr, nullptr, nullptr, "0409"},
             Case{"C", nullptr, "zh_CN.UTF-8", "0409"},           // LC_ALL wins
             Case{"", "zh_TW", "en_US.UTF-8", "0404"},            // empty counts as unset
             Case{nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", "0409"},  // LC_MESSAGES before LANG
             Case{"zh_CN.GB18030", nullptr, nullptr, "0804"},
         })
        EXPECT_EQ(locale::LanguageIdOf(c.lcAll, c.lcMessages, c.lang), c.id)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
}

} // namespace
