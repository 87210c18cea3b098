/*
 * Checks saving and loading of the two preset file kinds, single-preset and all-presets, down to
 * the bytes written, the dialogs shown and the model left behind. Expected files are built by
 * helpers here, and damaged files are judged by a second, strict reader, so that neither check
 * leans on the code under test. Dialog answers are queued before a call and the dialogs shown are
 * read back afterwards. Counting hooks stand in for the transfers that follow a load. The last
 * fixture does the round trip over a simulated link instead.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "link/LinkData.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/PresetFiles.h"
#include "model/PresetFormat.h"
#include "model/TextHelpers.h"
#include "tests/support/LinkFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace fs = std::filesystem;

namespace {

// The files as the format describes them, built here independently of the writer.
std::string Scrambled(const std::string& text)
{
    static const uint8_t table[8] = {0x3e, 0x71, 0xc8, 0x0d, 0x5a, 0xe6, 0x27, 0x9b};
    std::string line;
    char pair[3];
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The table position restarts with each line, so a line can be scrambled on its own. The
        // cast keeps a character above 127 from being sign-extended, which would give more than
        // two digits.
        std::snprintf(pair, sizeof pair, "%02X", static_cast<uint8_t>(text[i]) ^ table[i % 8] ^ 0xc7);
        line += pair;
    }
    return line;
}

std::string SingleFileFor(const int32_t (&dev)[ImageRows][DevSlots])
{
    // The two header lines take indices 0 and 1, so the first data line has index 2.
    std::vector<std::string> lines{"Kto 26916", "Zafin 60"};
    int sum = 0;
    for (int row = 1; row <= 12; ++row)
        for (int slot = 0; slot <= 69; ++slot) {
            const int c = static_cast<int>(lines.size());
            lines.push_back(std::to_string((row * 256 + slot) ^ c) + " " + std::to_string(dev[row][slot] ^ c));
            sum += dev[row][slot];
        }
    lines.push_back("Intoal: 842");
    // The check is the negated sum of the plain values modulo 256, brought into 0 to 255: a sum of
    // 10 gives 246.
    lines.push_back("CCCCK: " + std::to_string(((-sum) % 256 + 256) % 256));
    std::string file;
    for (const std::string& line : lines)
        file += Scrambled(line) + "\r\n";
    return file;
}

// The image is taken by value, so the caller's copy keeps its own first bytes and check.
std::string AllFileFor(std::array<uint8_t, PresetImageSize> image, const int32_t (&dev)[ImageRows][DevSlots])
{
    image[0] = 0x69 ^ 0x2d;
    image[1] = 0x09 ^ 0x2d;
    image[2] = 17 ^ 0x2d;
    image[3] = 0xc7 ^ 0x2d;
    for (int slot = 2; slot <= 11; ++slot) {
        // Slots 2 to 11 go into bytes 4 to 23, high byte first, each byte XORed with its slot
        // number.
        image[4 + 2 * (slot - 2)] = static_cast<uint8_t>((dev[0][slot] / 256 % 256) ^ slot);
        image[5 + 2 * (slot - 2)] = static_cast<uint8_t>((dev[0][slot] % 256) ^ slot);
    }
    unsigned sum = 0;
    // The sum covers the header and the slot bytes written above, so it has to come after them; it
    // stops before the two check bytes.
    for (int i = 0; i <= 20598; ++i)
        sum += image[i];
    // The check can reach 65536, which the two bytes below store as 0.
    const unsigned check = ((sum % 65536) ^ 0x6909) + 1;
    image[20599] = static_cast<uint8_t>(check / 256 % 256);
    image[20600] = static_cast<uint8_t>(check % 256);
    std::string file;
    char pair[3];
    for (const uint8_t b : image) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        file += pair;
    }
    return file + "\r\n";
}

class PresetFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModel();
        ResetModelHooks();
        ResetPresetFiles();
        ResetTextState();
        // Language 0 gives the English messages that the tests compare with unless they set
        // another.
        Texts().Language = 0;
        dialogs = &test::InstallScriptedDialogs();
        // A load that succeeds calls one of these hooks; counting the calls shows whether a
        // transfer would have started, without a link.
        ModelHook().StartWriteAll = [this] { ++writeAlls; };
        ModelHook().StartImageWrite = [this] { ++imageWrites; };
        // mkdtemp writes the final name into this array, so it must be a writable copy and not a
        // pointer to a literal.
        char pattern[] = "/tmp/presetfiles-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ParamModel& m = Model();
        // Varied values, so that a row or slot put in the wrong place does not go unnoticed as it
        // would with equal ones.
        for (int row = 0; row < ImageRows; ++row)
            for (int slot = 0; slot < DevSlots; ++slot)
                m.DevParams[row][slot] = (row * 37 + slot * 11) % 600;
        for (std::size_t i = 0; i < m.PresetImage.size(); ++i)
            m.PresetImage[i] = static_cast<uint8_t>(i * 31 + 7);
    }
    void TearDown() override
    {
        ui::InstallDialogs(nullptr);
        ResetModelHooks();
        // Taking an error code keeps remove_all from throwing, so a failed clean-up does not turn
        // into a test failure.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // Binary, so that the CR LF line ends stay in the comparison. A file that is not there reads
    // as an empty text.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the path is returned.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    PresetLoadResult Load(int kind, const std::string& path)
    {
        // The load asks the open dialog for its file, so the answer has to be queued first.
        dialogs->QueueFile(path);
        return LoadPresetFile(kind);
    }
    // The images as they stand, to show a rejected file changed nothing.
    struct Snapshot {
        std::vector<int32_t> dev;
        std::array<uint8_t, PresetImageSize> image;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot Take()
    {
        const ParamModel& m = Model();
        // The rows follow one another in the copy, so a slot is found at row * DevSlots + slot.
        return {std::vector<int32_t>(&m.DevParams[0][0], &m.DevParams[0][0] + ImageRows * DevSlots), m.PresetImage};
    }
    // Gathers the texts of both message dialog kinds in the order shown, leaving out file dialogs
    // and replace questions.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const test::DialogCall& c : dialogs->Calls())
            if (c.kind == test::DialogKind::Message || c.kind == test::DialogKind::MessageBox)
                texts.push_back(c.text);
        return texts;
    }

    test::ScriptedDialogs* dialogs = nullptr;
    fs::path dir;
    int writeAlls = 0;
    int imageWrites = 0;
};

TEST_F(PresetFilesTest, SavesSinglePresetByteForByteUnderItsExtension)
{
    // A negative value, to cover the sign in the data lines and in the check.
    Model().DevParams[3][10] = -7;
    dialogs->QueueFile(Path("mine.txt"));
    ASSERT_TRUE(SavePresetFile(SinglePresetFile));
    EXPECT_EQ(dialogs->Calls().at(0), (test::DialogCall{test::DialogKind::SaveFile, "", "*.Nddt|*.Nddt"}));
    EXPECT_FALSE(fs::exists(Path("mine.txt")));
    EXPECT_EQ(Read(Path("mine.Nddt")), SingleFileFor(Model().DevParams));
    EXPECT_EQ(dialogs->Calls().at(1),
              (test::DialogCall{test::DialogKind::MessageBox, "information", "预设成功保存在" + Path("mine.Nddt")}));
    // Two header lines, 840 data lines, the count line and the check line.
    EXPECT_EQ(PresetFiles().Memo1.size(), 844u);

    dialogs->QueueFile(Path("plain"));
    ASSERT_TRUE(SavePresetFile(SinglePresetFile));
    EXPECT_TRUE(fs::exists(Path("plain.Nddt")));
}

TEST_F(PresetFilesTest, SingleRoundTripReplacesTheChannelRows)
{
    dialogs->QueueFile(Path("a.Nddt"));
    ASSERT_TRUE(SavePresetFile(SinglePresetFile));
    const Snapshot saved = Take();
    ParamModel& m = Model();
    // Overwrites the model with -1, which the saved pattern does not contain, so a slot the load
    // leaves alone can be told from a restored one.
    for (int row = 0; row < ImageRows; ++row)
        for (int slot = 0; slot < DevSlots; ++slot)
            m.DevParams[row][slot] = -1;
    // Drops the calls of the save, so that call 0 below is the load's file dialog.
    dialogs->ClearCalls();

    EXPECT_EQ(Load(SinglePresetFile, Path("a.Nddt")), PresetLoadResult::Loaded);
    EXPECT_EQ(writeAlls, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{});  // no message when the file holds
    EXPECT_EQ(dialogs->Calls().at(0).text, "*.Nddt|*.Nddt");
    for (int row = 0; row < ImageRows; ++row)
        for (int slot = 0; slot < DevSlots; ++slot) {
            // A file holds slots 0 to 69 of rows 1 to 12; row 0, the later rows and the higher
            // slots must keep their -1.
            const bool inFile = row >= 1 && row <= 12 && slot <= 69;
            ASSERT_EQ(m.DevParams[row][slot], inFile ? saved.dev[row * DevSlots + slot] : -1) << row << " " << slot;
        }
    EXPECT_EQ(PresetFiles().Memo1.at(0), "Kto 26916");
}

TEST_F(PresetFilesTest, ReadsSinglePresetBuiltFromTheFormat)
{
    int32_t dev[ImageRows][DevSlots]{};
    for (int row = 1; row <= 12; ++row)
        for (int slot = 0; slot <= 69; ++slot)
            dev[row][slot] = row * 100 + slot;
    // The file does not come from SavePresetFile, so an error shared by writer and reader cannot
    // cancel itself out here.
    const std::string path = Write("built.Nddt", SingleFileFor(dev));
    ASSERT_EQ(Load(SinglePresetFile, path), PresetLoadResult::Loaded);
    for (int row = 1; row <= 12; ++row)
        for (int slot = 0; slot <= 69; ++slot)
            ASSERT_EQ(Model().DevParams[row][slot], row * 100 + slot);
    // Line breaks other than CR LF are read as well.
    std::string lf = SingleFileFor(dev);
    std::erase(lf, '\r');
    EXPECT_EQ(Load(SinglePresetFile, Write("lf.Nddt", lf)), PresetLoadResult::Loaded);
}

TEST_F(PresetFilesTest, RejectedSinglePresetFilesChangeNothing)
{
    int32_t dev[ImageRows][DevSlots]{};
    // With zero values the sum and the check are 0, which lets the cases below damage one thing at
    // a time.
    const std::string good = SingleFileFor(dev);
    auto lines = [&] {
        std::vector<std::string> all;
        std::stringstream in(good);
        // getline stops at the LF and leaves the CR on the line; the last character is cut off to
        // remove it.
        for (std::string line; std::getline(in, line);)
            all.push_back(line.substr(0, line.size() - 1));
        return all;
    };
    auto join = [](const std::vector<std::string>& all) {
        std::string file;
        for (const std::string& line : all)
            file += line + "\r\n";
        return file;
    };
    // Puts a new plain text, scrambled as the file needs it, in place of one line; the index
    // counts from 0 as in the format.
    auto replaced = [&](int index, const std::string& plain) {
        auto all = lines();
        all[index] = Scrambled(plain);
        return join(all);
    };
    auto removed = [&](int index) {
        auto all = lines();
        all.erase(all.begin() + index);
        return join(all);
    };
    struct Case {
        const char* what;
        std::string bytes;
        PresetLoadResult result;
        const char* message;
    };
    const std::string formatError = "File format error!";
    const std::string corrupted = "Data file is corrupted!";
    const Case cases[] = {
        {"other product", replaced(0, "Kto 26917"), PresetLoadResult::FormatError, "File format error!"},
        {"other brand", replaced(1, "Zafin 61"), PresetLoadResult::FormatError, "File format error!"},
        {"header not a number", replaced(0, "Kto 2691x"), PresetLoadResult::FormatError, "File format error!"},
        {"empty file", "", PresetLoadResult::FormatError, "File format error!"},
        {"not hexadecimal", "Kto 26916\r\nZafin 60\r\n", PresetLoadResult::FormatError, "File format error!"},
        {"a data line removed", removed(300), PresetLoadResult::Corrupted, "Data file is corrupted!"},
        {"count line wrong", replaced(842, "Intoal: 843"), PresetLoadResult::Corrupted, "Data file is corrupted!"},
        {"check wrong", replaced(843, "CCCCK: 1"), PresetLoadResult::Corrupted, "Data file is corrupted!"},
        {"code outside the rows", replaced(2, std::to_string((13 * 256) ^ 2) + " 2"), PresetLoadResult::Corrupted,
         "Data file is corrupted!"},
        {"code outside the slots", replaced(2, std::to_string((256 + 70) ^ 2) + " 2"), PresetLoadResult::Corrupted,
         "Data file is corrupted!"},
        {"value not a number", replaced(9, "11 x"), PresetLoadResult::Corrupted, "Data file is corrupted!"},
        {"data line not hexadecimal", removed(843) + "ZZ\r\n", PresetLoadResult::Corrupted,
         "Data file is corrupted!"},
        {"larger than any preset file", std::string(MaxPresetFileBytes + 1, 'A'), PresetLoadResult::FormatError,
         "File format error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so that a change is blamed on the file that caused it.
        const Snapshot before = Take();
        dialogs->ClearCalls();
        EXPECT_EQ(Load(SinglePresetFile, Write("bad.Nddt", c.bytes)), c.result);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(Take() == before);
        EXPECT_EQ(writeAlls, 0);
    }
}

TEST_F(PresetFilesTest, MessagesFollowTheLanguage)
{
    struct Case {
        int language;
        std::string path;
        std::string message;
    };
    // The empty name makes Path return the directory itself, which exists but cannot be read as a
    // file.
    const Case cases[] = {
        {0, "missing.Nddt", "File not find!"},
        {1, "missing.Nddt", "文件不存在"},
        {1, "bad.Nddt", "文件格式错误!"},
        {0, "", "File not find!"},  // a directory cannot be read as a file
    };
    // The file exists and is valid hexadecimal, but its one short line cannot hold the header, so
    // it gets the format message and not the one for a missing file.
    Write("bad.Nddt", "00\r\n");
    for (const Case& c : cases) {
        const Snapshot before = Take();
        Texts().Language = c.language;
        dialogs->ClearCalls();
        Load(SinglePresetFile, Path(c.path));
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.path;
        EXPECT_TRUE(Take() == before) << c.path;
        EXPECT_EQ(writeAlls, 0);
    }
    // A data line removed: the count line no longer sits where it says.
    std::string file = SingleFileFor(Model().DevParams);
    // Steps past two line ends to the start of the first data line. The lines after it then move
    // up by one, so the count line with 842 stands at index 841.
    const std::size_t third = file.find("\r\n", file.find("\r\n") + 2) + 2;
    file.erase(third, file.find("\r\n", third) + 2 - third);
    Texts().Language = 1;
    dialogs->ClearCalls();
    Load(SinglePresetFile, Write("c.Nddt", file));
    EXPECT_EQ(Messages(), std::vector<std::string>{"数据文件损坏!"});
}

TEST_F(PresetFilesTest, CancelledDialogsDoNothing)
{
    dialogs->QueueCancel();
    EXPECT_FALSE(SavePresetFile(SinglePresetFile));
    dialogs->QueueCancel();
    EXPECT_EQ(LoadPresetFile(AllPresetsFile), PresetLoadResult::Cancelled);
    // Call 0 was the save dialog, so call 1 is the load's, which must offer the filter of the
    // other file kind.
    EXPECT_EQ(dialogs->Calls().at(1).text, "*.Allddt|*.Allddt");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // A cancelled save must not leave even an empty or temporary file.
    EXPECT_TRUE(fs::is_empty(dir));
    // A kind that is neither file kind asks nothing.
    dialogs->ClearCalls();
    EXPECT_FALSE(SavePresetFile(2));
    EXPECT_EQ(LoadPresetFile(-1), PresetLoadResult::Cancelled);
    EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(PresetFilesTest, SaveReplacesAnExistingFileAndReportsAFailedOne)
{
    // Longer than a preset file, so writing over it without cutting it would leave a tail of x in
    // the comparison.
    Write("old.Nddt", std::string(100000, 'x'));
    // A neighbour with a likely temporary name: the save may neither overwrite nor remove it.
    Write("old.Nddt.part", "someone else's file");
    dialogs->QueueFile(Path("old.Nddt"));
    ASSERT_TRUE(SavePresetFile(SinglePresetFile));
    EXPECT_EQ(Read(Path("old.Nddt")), SingleFileFor(Model().DevParams));
    EXPECT_EQ(Read(Path("old.Nddt.part")), "someone else's file");
    // The two entries are the new preset and the neighbour.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no temporary file left";
    // The finished file must have the rights of an ordinary one: readable by the group, which a
    // private temporary file would not be, and not writable by others.
    EXPECT_EQ(fs::status(Path("old.Nddt")).permissions() & fs::perms::others_write, fs::perms::none);
    EXPECT_NE(fs::status(Path("old.Nddt")).permissions() & fs::perms::group_read, fs::perms::none);

    dialogs->ClearCalls();
    const std::string nowhere = Path("no/such/dir/x.Nddt");
    dialogs->QueueFile(nowhere);
    EXPECT_FALSE(SavePresetFile(SinglePresetFile));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot create file " + nowhere});
}

// The save dialog asked about the name it returned only. A file of the name the extension rule
// makes of it is replaced only when the user answers the same question for that name; No saves
// nothing and says nothing more, as a cancelled dialog.
TEST_F(PresetFilesTest, SavingUnderAnotherNameAsksBeforeReplacingTheFileOfTheFinalName)
{
    // NotAsked means that the replace question must not appear at all, which differs from it being
    // answered with Yes.
    enum class Answer { NotAsked, Yes, No };
    struct Case {
        const char* label;
        int kind;
        const char* typed;
        const char* existing;  // a file already there, nullptr for none
        const char* finalName;
        Answer answer;
    };
    const Case cases[] = {
        {"other extension, No", SinglePresetFile, "live.v2", "live.Nddt", "live.Nddt", Answer::No},
        {"other extension, Yes", SinglePresetFile, "live.v2", "live.Nddt", "live.Nddt", Answer::Yes},
        {"other extension, nothing there", SinglePresetFile, "live.v2", nullptr, "live.Nddt", Answer::NotAsked},
        {"other extension, another file there", SinglePresetFile, "live.v2", "live.v2", "live.Nddt",
         Answer::NotAsked},
        {"extension in another case, No", SinglePresetFile, "live.nddt", "live.Nddt", "live.Nddt", Answer::No},
        {"right extension: the dialog asked", SinglePresetFile, "live.Nddt", "live.Nddt", "live.Nddt",
         Answer::NotAsked},
        {"no extension, No", SinglePresetFile, "live", "live.Nddt", "live.Nddt", Answer::No},
        {"no extension, Yes", SinglePresetFile, "live", "live.Nddt", "live.Nddt", Answer::Yes},
        {"all presets, No", AllPresetsFile, "all.bin", "all.Allddt", "all.Allddt", Answer::No},
        {"all presets, Yes", AllPresetsFile, "all", "all.Allddt", "all.Allddt", Answer::Yes},
    };
    const std::string before = "someone's earlier preset\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a folder of its own, so that files from an earlier case cannot trigger
        // the question or change the entry count.
        const fs::path folder = dir / c.label;
        fs::create_directory(folder);
        if (c.existing)
            std::ofstream(folder / c.existing, std::ios::binary) << before;
        const std::string target = (folder / c.finalName).string();
        // A fresh script per case, so that neither calls nor unused answers carry over.
        dialogs = &test::InstallScriptedDialogs();
        dialogs->QueueFile((folder / c.typed).string());
        // An answer is queued only where the question is expected; the check on pending answers
        // below then shows that it was used up.
        if (c.answer != Answer::NotAsked)
            c.answer == Answer::Yes ? dialogs->QueueYes() : dialogs->QueueNo();

        const bool saved = SavePresetFile(c.kind);

        const std::string filter = c.kind == SinglePresetFile ? "*.Nddt|*.Nddt" : "*.Allddt|*.Allddt";
        // Builds the exact dialog sequence: the save dialog, then the question if one is due, then
        // the success message unless the answer was No.
        std::vector<test::DialogCall> calls{{test::DialogKind::SaveFile, "", filter}};
        if (c.answer != Answer::NotAsked)
            calls.push_back({test::DialogKind::ConfirmReplace, "", target});
        if (c.answer != Answer::No)
            calls.push_back({test::DialogKind::MessageBox, "information", "预设成功保存在" + target});
        EXPECT_EQ(dialogs->Calls(), calls);
        EXPECT_EQ(dialogs->PendingAnswers(), 0);
        EXPECT_EQ(saved, c.answer != Answer::No);
        const std::string written = c.kind == SinglePresetFile ? SingleFileFor(Model().DevParams)
                                                               : AllFileFor(Model().PresetImage, Model().DevParams);
        // Reduces the contents to a short label, so that a failure names which file was found and
        // does not print thousands of characters.
        const auto which = [&](const std::string& contents) {
            return contents == before ? "the earlier file" : contents == written ? "this preset" : "something else";
        };
        EXPECT_STREQ(which(Read(target)), c.answer == Answer::No ? "the earlier file" : "this preset");
        // True for the case where a file of the typed name exists but the preset goes to another
        // name; that file must be left alone.
        const bool another = c.existing && std::string(c.existing) != c.finalName;
        if (another) {
            EXPECT_STREQ(which(Read((folder / c.existing).string())), "the earlier file") << "the typed name's own";
        }
        const auto entries = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
        EXPECT_EQ(entries, another ? 2 : 1) << "nothing else written";
    }
}

// A folder of the final name is no file to replace: nothing is asked and the write reports it.
TEST_F(PresetFilesTest, AFolderOfTheFinalNameIsReportedNotAskedAbout)
{
    fs::create_directory(dir / "live.Nddt");
    dialogs->QueueFile(Path("live.v2"));
    EXPECT_FALSE(SavePresetFile(SinglePresetFile));
    // The two calls are the save dialog and the error message, which leaves no room for a replace
    // question.
    EXPECT_EQ(dialogs->Calls().size(), 2u);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot create file " + Path("live.Nddt")});
    EXPECT_TRUE(fs::is_empty(dir / "live.Nddt"));
}

// A write that fails midway (here the file size limit, as a full disk would) leaves the old preset
// as it was, no temporary file behind, and is reported. Run in a child, which the limit may harm.
TEST_F(PresetFilesTest, AWriteFailingMidwayKeepsTheOldFile)
{
    const std::string old = Write("keep.Nddt", "the old preset");
    // Queued before the fork, so that the child inherits the answer with its copy of the dialogs.
    dialogs->QueueFile(old);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process. Ignored, it lets the write past the limit fail
        // with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes are fewer than the 844 scrambled lines need, so the limit is reached in the
        // middle of the file.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = SavePresetFile(SinglePresetFile);
        // _Exit ends the child without running TearDown or the rest of the test run, which would
        // remove the directory the parent still checks. The exit code carries the result: 0 is a
        // failure duly reported.
        std::_Exit(saved ? 1 : Messages() == std::vector<std::string>{"Cannot create file " + old} ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported as saved, 2: not reported";
    EXPECT_EQ(Read(old), "the old preset");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary file left";
}

TEST_F(PresetFilesTest, SavesAllPresetsByteForByte)
{
    // Copied before the save, so that the expected file does not depend on what the save leaves in
    // the model.
    const auto image = Model().PresetImage;
    dialogs->QueueFile(Path("all.bin"));
    ASSERT_TRUE(SavePresetFile(AllPresetsFile));
    EXPECT_EQ(dialogs->Calls().at(0).text, "*.Allddt|*.Allddt");
    const std::string file = Read(Path("all.Allddt"));
    EXPECT_EQ(file, AllFileFor(image, Model().DevParams));
    // 20601 bytes of two digits make 41202, and the line end adds two.
    EXPECT_EQ(file.size(), 41204u);
    EXPECT_EQ(PresetFiles().Memo1.size(), 1u);
}

TEST_F(PresetFilesTest, ReadsAllPresetsAndStartsTheImageWrite)
{
    std::array<uint8_t, PresetImageSize> written{};
    // Differs from the pattern set up in the model, so that the checks below show the bytes came
    // from the file.
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<uint8_t>(i * 17 + 3);
    std::string file = AllFileFor(written, Model().DevParams);
    // The break falls inside the data, so it is read correctly only if the lines are joined before
    // the digits are paired.
    file.insert(20000, "\r\n");  // lines are joined
    EXPECT_EQ(Load(AllPresetsFile, Write("in.Allddt", file)), PresetLoadResult::Loaded);
    EXPECT_EQ(imageWrites, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    const ParamModel& m = Model();
    // The first 24 bytes are not kept from the file: they are replaced by slots 0 to 11 of row 0,
    // high byte first, which also overwrites the header.
    for (int slot = 0; slot < 12; ++slot) {
        EXPECT_EQ(m.PresetImage[2 * slot], (m.DevParams[0][slot] >> 8) & 0xff);
        EXPECT_EQ(m.PresetImage[2 * slot + 1], m.DevParams[0][slot] & 0xff);
    }
    // Byte 24 is the first one taken unchanged from the file, and 20598 the last before the check
    // value.
    for (int i = 24; i < 20599; ++i)
        ASSERT_EQ(m.PresetImage[i], written[i]) << i;
}

TEST_F(PresetFilesTest, RejectedAllPresetsFilesChangeNothing)
{
    const std::string good = AllFileFor({}, Model().DevParams);
    // Positions count digits and not bytes, so position 1000 is the start of byte 500.
    auto at = [&](std::size_t pos, const std::string& digits) {
        std::string file = good;
        file.replace(pos, digits.size(), digits);
        return file;
    };
    // The check occupies bytes 20599 and 20600, so its four digits start at 2 * 20599 = 41198.
    const unsigned check = std::stoul(good.substr(41198, 4), nullptr, 16);
    const unsigned sum = (check - 1) ^ 0x6909;                // the byte sum the check was made of
    // The case below turns a zero byte into 01, which raises the sum by one; this is the check
    // value the reader should then compute and show before the stored one.
    const unsigned plusOne = (((sum + 1) % 65536) ^ 0x6909) + 1;  // with one byte one higher
    struct Case {
        const char* what;
        std::string bytes;
        PresetLoadResult result;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        // The header is looked at before the check value (the check here is wrong as well).
        {"other product", at(0, "45"), PresetLoadResult::FormatError, {"File format error!"}},
        {"other brand", at(4, "3D"), PresetLoadResult::FormatError, {"File format error!"}},
        {"other address base", at(6, "EB"), PresetLoadResult::FormatError, {"File format error!"}},
        {"a data byte changed", at(1000, "01"), PresetLoadResult::DataError,
         {std::to_string(plusOne) + " Check:" + std::to_string(check), "File Data error!"}},
        {"not hexadecimal", at(5000, "G"), PresetLoadResult::DataError, {"File Data error!"}},
        {"a blank inside", at(5000, " "), PresetLoadResult::DataError, {"File Data error!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Snapshot before = Take();
        dialogs->ClearCalls();
        EXPECT_EQ(Load(AllPresetsFile, Write("bad.Allddt", c.bytes)), c.result);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_TRUE(Take() == before);
        EXPECT_EQ(imageWrites, 0);
    }
}

// ---- mutated files against a strict reader written here

// A number as the files write it: one optional sign, then decimal digits that fit 32 bits.
std::optional<int32_t> StrictNumber(const std::string& text)
{
    // Index of the first digit, past one sign if there is one. A second sign is then met as a
    // character that is no digit.
    size_t at = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // Refuses a text without digits, and one of more than ten, which keeps the 64-bit sum below
    // from overflowing. An eleven-digit number with leading zeros is refused too.
    if (at == text.size() || text.size() - at > 10)
        return std::nullopt;
    int64_t value = 0;
    for (size_t i = at; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    value = text[0] == '-' ? -value : value;
    // Ten digits can still exceed 32 bits: -2147483648 passes while 2147483648 does not.
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Field k of a line whose fields are separated by single blanks.
std::optional<int32_t> StrictField(const std::string& line, int k)
{
    // Each blank opens a new field, so two blanks in a row make an empty field, which is no
    // number. Fields after the one asked for are not looked at, so an extra one at the end of a
    // line does no harm.
    std::vector<std::string> fields{""};
    for (const char c : line) {
        if (c == ' ')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return k < static_cast<int>(fields.size()) ? StrictNumber(fields[static_cast<size_t>(k)]) : std::nullopt;
}

// The device image a strict reader makes of the unscrambled lines of a single-preset file, or
// nothing when it rejects them.
std::optional<std::vector<int32_t>> StrictSingle(const std::vector<std::string>& lines, std::vector<int32_t> dev)
{
    const int last = static_cast<int>(lines.size()) - 1;
    // Two header lines, the count and the check are the least a file can have.
    if (last < 3)
        return std::nullopt;
    const auto product = StrictField(lines[0], 1), brand = StrictField(lines[1], 1);
    const auto count = StrictField(lines[static_cast<size_t>(last - 1)], 1);
    const auto check = StrictField(lines[static_cast<size_t>(last)], 1);
    // The header numbers are compared after an XOR with 0x2d: 26916 gives 0x6909, and 60 gives 17.
    // The count must equal the index of its own line.
    if (!product || !brand || (*product ^ 0x2d) != 0x6909 || (*brand ^ 0x2d) != 17 || !count || *count != last - 1 || !check)
        return std::nullopt;
    uint32_t sum = 0;
    for (int i = 2; i <= last - 2; ++i) {
        const auto code = StrictField(lines[static_cast<size_t>(i)], 0), value = StrictField(lines[static_cast<size_t>(i)], 1);
        if (!code || !value)
            return std::nullopt;
        const int32_t c = *code ^ i;
        // The first condition refuses row 0 and negative codes together, so the divisions after it
        // see positive numbers.
        if (c < 256 || c / 256 > 12 || c % 256 > 69)
            return std::nullopt;
        // dev is this function's own copy, so lines applied before a later one is refused are
        // simply dropped. A code that appears twice keeps its last value, but both values count in
        // the sum.
        dev[static_cast<size_t>(c / 256 * DevSlots + c % 256)] = *value ^ i;
        sum += static_cast<uint32_t>(*value ^ i);
    }
    const int expected = static_cast<int>((0u - sum) & 0xFF);
    // The check may also be written as the negative remainder: for a sum of 10 both 246 and -10
    // are accepted.
    if (*check != expected && *check != expected - 256)
        return std::nullopt;
    return dev;
}

// The preset-memory image a strict reader makes of an all-presets file.
std::optional<std::array<uint8_t, PresetImageSize>> StrictAll(const std::string& file, const int32_t (&dev)[ImageRows][DevSlots])
{
    std::string digits;
    for (const char c : file)
        if (c != '\r' && c != '\n')
            digits += c;
    // Too few digits are refused; whatever follows the image is ignored, even if it is not
    // hexadecimal.
    if (digits.size() < 2 * PresetImageSize)
        return std::nullopt;
    std::array<uint8_t, PresetImageSize> image{};
    // Holds for hexadecimal digits only, which the loop checks before calling it. Setting bit 0x20
    // makes upper and lower case letters equal.
    const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (size_t i = 0; i < image.size(); ++i) {
        const char high = digits[2 * i], low = digits[2 * i + 1];
        if (!std::isxdigit(static_cast<unsigned char>(high)) || !std::isxdigit(static_cast<unsigned char>(low)))
            return std::nullopt;
        image[i] = static_cast<uint8_t>(digit(high) * 16 + digit(low));
    }
    unsigned sum = 0;
    for (int i = 0; i <= 20598; ++i)
        sum += image[static_cast<size_t>(i)];
    const unsigned check = ((sum % 65536) ^ 0x6909) + 1;
    // The check is compared modulo 65536, because the largest one, 65536, is stored as 0.
    if ((image[0] ^ 0x2d) != 0x69 || (image[1] ^ 0x2d) != 0x09 || (image[2] ^ 0x2d) != 17 || (image[3] ^ 0x2d) != 0xc7 ||
        image[20599] * 256u + image[20600] != check % 65536)
        return std::nullopt;
    // Comes after the header and check tests, since it overwrites the header bytes with slots 0 to
    // 11 of row 0, as a load does.
    for (int slot = 0; slot < 12; ++slot) {
        image[static_cast<size_t>(2 * slot)] = static_cast<uint8_t>(dev[0][slot] >> 8);
        image[static_cast<size_t>(2 * slot + 1)] = static_cast<uint8_t>(dev[0][slot]);
    }
    return image;
}

// Texts a damaged number field may hold.
const char* const NumberTexts[] = {"+7",  "-7",  "+-7", "-+7", "--7", "++7", "7-",         "",           "0",
                                   "-0",  "+0",  "007", "7a",  "0x10", "1e3", "2147483647", "2147483648", "-2147483648",
                                   "-2147483649", "99999999999", "-", "+"};

// Single-preset files whose lines are damaged, some with a check line recomputed the way a
// lenient reader would read them: a rejected file changes nothing, an accepted one gives exactly
// what the strict reader gives.
TEST_F(PresetFilesTest, MutatedSinglePresetFilesAreReadStrictly)
{
    // A fixed seed gives the same files on each run, so a failure can be found again by its round
    // number.
    std::mt19937 random(20261212);
    // A file of a few data lines holds as well as one of all 840, and is read far faster.
    std::vector<std::string> good{"Kto 26916", "Zafin 60"};
    for (int row = 1; row <= 12; ++row) {
        // Slots 5 to 60 lie within the file's range. The twelve lines take indices 2 to 13, which
        // puts the count line at 14.
        const int c = static_cast<int>(good.size()), slot = row * 5;
        good.push_back(std::to_string((row * 256 + slot) ^ c) + " " + std::to_string(Model().DevParams[row][slot] ^ c));
    }
    good.push_back("Intoal: 14");
    // This check does not fit the values, which sum to 3576 and need 8. Accepted files therefore
    // come from rounds that recompute it, or from damage that happens to make it fit.
    good.push_back("CCCCK: 0");
    int accepted = 0;
    for (int round = 0; round < 10000; ++round) {
        std::vector<std::string> lines = good;
        for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) {
            const size_t at = random() % lines.size();
            const std::string number = NumberTexts[random() % std::size(NumberTexts)];
            const size_t blank = lines[at].find(' ');
            switch (random() % 5) {
            // A line without a blank is replaced as a whole: npos + 1 wraps to 0, so the part kept
            // is empty.
            case 0: lines[at] = lines[at].substr(0, blank + 1) + number; break;
            case 1: lines[at] = number + (blank == std::string::npos ? "" : lines[at].substr(blank)); break;
            case 2: lines.erase(lines.begin() + static_cast<long>(at)); break;
            case 3: lines.insert(lines.begin() + static_cast<long>(at), lines[at]); break;
            default: lines[at] += " " + number; break;
            }
        }
        if (random() % 2 == 0) {
            // A check line that holds for the values as strtol would read them.
            uint32_t sum = 0;
            // Leaves out the last two lines, the count and the check, wherever damage has moved
            // them.
            for (size_t i = 2; i + 2 < lines.size(); ++i) {
                const size_t blank = lines[i].find(' ');
                // strtol stops at the first character that does not fit, so "7a" counts as 7. The
                // check then holds for a lenient reading, and the file must be refused for the
                // text itself.
                if (blank != std::string::npos)
                    sum += static_cast<uint32_t>(std::strtol(lines[i].c_str() + blank + 1, nullptr, 10)) ^ static_cast<uint32_t>(i);
            }
            lines.back() = "CCCCK: " + std::to_string((0u - sum) & 0xFF);
        }
        // Read anew in each round, as an accepted file has changed the model.
        std::vector<int32_t> before(&Model().DevParams[0][0], &Model().DevParams[0][0] + ImageRows * DevSlots);
        const auto strict = StrictSingle(lines, before);
        PresetFiles().Memo1 = lines;
        // The lines are handed over in Memo1, and the argument is the index of the last one. A bad
        // header keeps the lines from being applied at all.
        const bool read = SinglePresetHeaderValid(lines) && ApplyPresetLines(static_cast<int>(lines.size()) - 1);
        const std::vector<int32_t> after(&Model().DevParams[0][0], &Model().DevParams[0][0] + ImageRows * DevSlots);
        ASSERT_EQ(read, strict.has_value()) << "round " << round;
        ASSERT_TRUE(after == (strict ? *strict : before)) << "round " << round;
        accepted += read;
    }
    // Without a fair share of accepted files, the rounds would show only that damaged files are
    // refused.
    EXPECT_GT(accepted, 500);
}

// All-presets files cut short, lengthened, with digits changed or lines broken, some with a check
// value recomputed: a rejected file changes nothing and starts nothing, an accepted one holds
// exactly what the strict reader gives. Each file holds the whole 41 202-digit image, so fewer
// rounds than for the single-preset files keep the test short.
TEST_F(PresetFilesTest, MutatedAllPresetsFilesAreReadStrictly)
{
    std::mt19937 random(20261213);
    const std::string good = AllFileFor(Model().PresetImage, Model().DevParams);
    // The digits without the final line end, so that cutting and lengthening act on the image
    // itself.
    const std::string body = good.substr(0, 2 * PresetImageSize);
    // Holds lower case digits, which are valid, next to letters, blanks and signs that are not,
    // and line breaks, which are skipped.
    const char alphabet[] = "0123456789ABCDEFabcdefXZ -\r\n";
    int accepted = 0;
    for (int round = 0; round < 200; ++round) {
        std::string text = body;
        switch (random() % 5) {
        case 0: text.resize(random() % (text.size() + 1)); break;
        case 1: text += std::string(1 + random() % 3, alphabet[random() % (sizeof alphabet - 1)]); break;
        case 2: text.insert(random() % text.size(), std::string(1 + random() % 2, "\r\n"[random() % 2])); break;
        case 3: text.erase(random() % text.size(), 1 + random() % 3); break;
        default:
            for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n)
                text[random() % text.size()] = alphabet[random() % (sizeof alphabet - 1)];
            break;
        }
        // A shorter text has no complete check field to overwrite.
        if (random() % 2 == 0 && text.size() >= 2 * PresetImageSize) {
            // The check value made to hold for the bytes as they now read, where they are digits.
            unsigned sum = 0;
            for (size_t i = 0; i < 2 * 20599; ++i) {
                const char c = text[i];
                const unsigned d = c >= '0' && c <= '9' ? unsigned(c - '0') : std::isxdigit(static_cast<unsigned char>(c)) ? unsigned((c | 0x20) - 'a' + 10) : 0;
                // An even position is the high digit of a byte and counts sixteenfold.
                sum += i % 2 == 0 ? d * 16 : d;
            }
            char check[5];
            // Reduced once more so that 65536 becomes 0000 and the value stays four digits long.
            std::snprintf(check, sizeof check, "%04X", (((sum % 65536) ^ 0x6909) + 1) % 65536);
            text.replace(2 * 20599, 4, check);
        }
        const auto strict = StrictAll(text, Model().DevParams);
        const Snapshot before = Take();
        // The counter runs on over the rounds, so each round compares with where it stood before
        // the load.
        const int writes = imageWrites;
        const PresetLoadResult result = Load(AllPresetsFile, Write("fuzz.Allddt", text));
        ASSERT_EQ(result == PresetLoadResult::Loaded, strict.has_value()) << "round " << round;
        if (strict) {
            ASSERT_TRUE(Model().PresetImage == *strict) << "round " << round;
            ASSERT_EQ(imageWrites, writes + 1);
        } else {
            ASSERT_TRUE(Take() == before) << "round " << round;
            ASSERT_EQ(imageWrites, writes);
        }
        dialogs->ClearCalls();
        accepted += strict.has_value();
    }
    EXPECT_GT(accepted, 40);
}

TEST_F(PresetFilesTest, EmptyOrTruncatedAllPresetsFilesAreFormatErrorsAndSendNothing)
{
    const std::string good = AllFileFor(Model().PresetImage, Model().DevParams);
    // The last length is one digit short of the full 41202.
    for (const size_t digits : {size_t{0}, size_t{1}, size_t{2000}, size_t{41201}}) {
        const Snapshot before = Take();
        dialogs->ClearCalls();
        EXPECT_EQ(Load(AllPresetsFile, Write("short.Allddt", good.substr(0, digits))), PresetLoadResult::FormatError);
        EXPECT_EQ(Messages(), std::vector<std::string>{"File format error!"}) << digits;
        EXPECT_TRUE(Take() == before);
        EXPECT_EQ(imageWrites, 0);
    }
}

TEST_F(PresetFilesTest, WorkingDirectories)
{
    ProbeLanguageFile(dir.string());
    EXPECT_TRUE(fs::is_directory(dir / "Mode"));
    EXPECT_TRUE(fs::is_directory(dir / "Mode" / "Tavrin_ModeFile"));

    // Second start, with the language file in place but the inner folder gone: it must be created
    // again.
    fs::remove_all(dir / "Mode" / "Tavrin_ModeFile");
    Write("Mode/Language.dat", "x\r\n");
    ProbeLanguageFile(dir.string());
    EXPECT_TRUE(fs::is_directory(dir / "Mode" / "Tavrin_ModeFile"));

    ProbeLanguageFile((dir / "missing" / "deeper").string());  // nowhere to create them: no failure
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

} // namespace

namespace {

// A single-preset file saved and read back while linked, against the processor simulator.
class PresetFilesLinked : public ::testing::Test, public LinkFixture {
protected:
    // A failed link or directory skips the test body, so the round trip does not run against a
    // simulator that is not linked.
    void SetUp() override
    {
        ASSERT_TRUE(LinkUsb());
        char pattern[] = "/tmp/presetlinked-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

TEST_F(PresetFilesLinked, ARoundTripWritesExactlyTheFilesValuesToTheProcessor)
{
    ParamModel& m = Model();
    // The values lie between 0 and 699 and vary with row and slot, so a write to the wrong address
    // shows up in the comparison.
    auto fileValue = [](int row, int slot) { return (row * 131 + slot * 17) % 700; };
    for (int row = 1; row <= 12; ++row)
        for (int slot = 0; slot < ChannelFileSlots; ++slot)
            m.DevParams[row][slot] = fileValue(row, slot);
    const std::string path = (dir / "round.Nddt").string();
    Dialogs.QueueFile(path);
    ASSERT_TRUE(SavePresetFile(SinglePresetFile));

    for (int row = 1; row <= 12; ++row)
        for (int slot = 0; slot < ChannelFileSlots; ++slot) {
            // Both sides are cleared, so the values found at the end can only have come from the
            // file by way of the link.
            m.DevParams[row][slot] = 0;
            Sim.Params[size_t(row)][size_t(slot)] = 0;
        }
    Dialogs.QueueFile(path);
    ASSERT_EQ(LoadPresetFile(SinglePresetFile), PresetLoadResult::Loaded);
    EXPECT_EQ(Link().LinkState, lsPresent) << "the write-all runs";
    // The load returns before the values are sent; the link state goes back to linked when the
    // write-all is done, and the simulator is compared only then.
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 20000));
    for (int row = 1; row <= 12; ++row)
        for (int slot = 0; slot < ChannelFileSlots; ++slot)
            ASSERT_EQ(Sim.Params[size_t(row)][size_t(slot)], fileValue(row, slot)) << row << "/" << slot;
}

} // namespace
