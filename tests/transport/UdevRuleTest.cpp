// The udev rule shipped for the processor's hidraw node.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(UdevRule, ActsBeforeTheSeatRulesAndNamesTheProcessor)
{
    std::vector<fs::path> rules;
    for (const auto& entry : fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "packaging"))
        if (entry.path().extension() == ".rules")
            rules.push_back(entry.path());
    ASSERT_EQ(rules.size(), 1u);
    const std::string name = rules[0].filename().string();
    // udev runs the rules in the order of their names; 73-seat-late.rules turns the uaccess tag into
    // access for the user at the seat, so a tag set by a rule sorted after it comes too late.
    EXPECT_LT(name, std::string("73-seat-late.rules"));
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(name[0])) && std::isdigit(static_cast<unsigned char>(name[1])) &&
                name[2] == '-')
        << name;

    std::ifstream in(rules[0]);
    std::stringstream text;
    text << in.rdbuf();
    std::string rule;
    for (std::string line; std::getline(text, line);)
        if (!line.empty() && line[0] != '#')
            rule += line;
    for (const char* part : {"SUBSYSTEM==\"hidraw\"", "ATTRS{idVendor}==\"0483\"", "ATTRS{idProduct}==\"6909\"",
                             "TAG+=\"uaccess\""})
        EXPECT_NE(rule.find(part), std::string::npos) << part;
    std::ifstream readme(fs::path(VELMORA_SOURCE_DIR) / "README.md");
    std::stringstream readmeText;
    readmeText << readme.rdbuf();
    EXPECT_NE(readmeText.str().find("packaging/" + name), std::string::npos) << "the README installs this rule";
}

} // namespace
