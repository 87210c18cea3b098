// The application's set-up done by the communication window's creation: the port list, the
// control tables, the language of the locale; a system without a port list still gets the rest.
#include "tests/support/LinkFixture.h"
#include "tests/support/SerialSysfsTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets the locale variables for one case and puts the old values back.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const char* lcAll, const char* lang)
    {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        if (lcAll)
            setenv("LC_ALL", lcAll, 1);
        if (lang)
            setenv("LANG", lang, 1);
    }
    ~LocaleEnvironment()
    {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(Names[i], saved_[i]->c_str(), 1);
            else
                unsetenv(Names[i]);
        }
    }

private:
    static constexpr const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST(SetUp, FillsThePortListAndChoosesTheLanguageAndGoesOnWithoutAPortList)
{
    const struct {
        const char* name;
        std::vector<std::string> ttys;  // empty: the system keeps no list of ports
        const char* lcAll;
        const char* lang;
        std::vector<std::string> ports;
        int language;
    } cases[] = {
        {"no port list, simplified Chinese", {}, "zh_CN.UTF-8", nullptr, {}, 1},
        {"ports sorted, traditional Chinese from LANG", {"ttyUSB0", "ttyS10", "ttyS2"}, nullptr, "zh_TW.UTF-8",
         {"ttyS10", "ttyS2", "ttyUSB0"}, 1},
        {"English", {"ttyS0"}, "en_US.UTF-8", "zh_CN.UTF-8", {"ttyS0"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SerialSysfsTree tree;
        for (const std::string& tty : c.ttys)
            tree.Tty(tty, true, 4);
        LocaleEnvironment locale(c.lcAll, c.lang);
        LinkFixture f;
        Link().ServiceTicks = 57;

        f.Form.FormCreate();
        EXPECT_EQ(f.Form.SerialComboBox1->Items().ToVector(), c.ports);
        EXPECT_EQ(f.Form.SerialComboBox1->ItemIndex(), c.ports.empty() ? -1 : 0);
        EXPECT_EQ(Link().ServiceTicks, 0);
        EXPECT_EQ(f.Windows().SetUp,
                  (std::vector<std::string>{"BuildControlTables", "SetLanguage " + std::to_string(c.language)}));
        EXPECT_EQ(f.Form.SetupDone, 1);
        EXPECT_TRUE(f.Dialogs.Calls().empty());
    }
}

} // namespace
