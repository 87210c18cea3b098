#include "model/PresetFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/PresetFormat.h"
#include "model/TextHelpers.h"
#include "platform/ui/Dialogs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool IsKnownKind(int kind) { return kind == SinglePresetFile || kind == AllPresetsFile; }

void Say(const std::string& chinese, const std::string& english)
{
    ShowBilingualMessage(chinese, english, Texts().Language);
}

void SayFormatError() { Say("文件格式错误!", "File format error!"); }
void SayDataError() { Say("数据错误!", "File Data error!"); }

std::string Filter(int kind)
{
    const std::string ext = PresetFileExtension(kind);
    return "*" + ext + "|*" + ext;
}

std::string WithExtension(const std::string& name, const std::string& ext)
{
    fs::path path(name);
    if (path.extension() != ext)
        path.replace_extension(ext);
    return path.string();
}

// The save dialog asked about the name it returned only; a file of the name the extension rule made
// of it may be replaced only when the user says so. A directory of that name is left to the write,
// which fails on it.
bool MayReplace(const std::string& chosen, const std::string& name)
{
    if (name == chosen)
        return true;
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(name, ignored);
    if (!fs::exists(status) || fs::is_directory(status))
        return true;
    return ui::Dialogs().ConfirmReplace(name);
}

// The whole file, or nothing when it cannot be read; 'tooLarge' is set for a file over the limit.
std::optional<std::string> ReadWholeFile(const std::string& name, bool& tooLarge)
{
    tooLarge = false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
        if (static_cast<long>(text.size()) > MaxPresetFileBytes) {
            tooLarge = true;
            return text;
        }
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return text;
}

// Writes all of text to a descriptor; false on any failure (a full disk, a size limit).
bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// The mode a newly created file gets: read and write for all, less the process's mask.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes a rename in the directory durable.
void SyncDirectory(const fs::path& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the lines, each followed by CR LF, to a temporary file of its own beside the target,
// flushes it to the disk and renames it over the target, so that a failed write or a crash never
// leaves a half-written preset and never touches another file.
bool WriteLinesReplacing(const std::string& name, const std::vector<std::string>& lines)
{
    const fs::path target(name);
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    bool written = WriteAll(fd, text) && ::fchmod(fd, NewFileMode()) == 0 && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    written = written && ::rename(temporary.c_str(), name.c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(directory);
    return true;
}

void FillMemoForSave(int kind)
{
    ParamModel& m = Model();
    std::vector<std::string>& memo = PresetFiles().Memo1;
    if (kind == SinglePresetFile) {
        for (const std::string& line : SinglePresetLines(m.DevParams))
            memo.push_back(ScrambleHexLine(line, PresetLineKey));
    } else {
        StampAllPresets(m.PresetImage, m.DevParams);
        memo.push_back(AllPresetsText(m.PresetImage));
    }
}

PresetLoadResult LoadSinglePreset(const std::string& text)
{
    std::vector<std::string>& memo = PresetFiles().Memo1;
    // A line that is not hexadecimal becomes an empty line, which no check accepts.
    for (const std::string& line : SplitFileLines(text))
        memo.push_back(UnscrambleHexLine(line, PresetLineKey).value_or(std::string()));
    if (!SinglePresetHeaderValid(memo)) {
        SayFormatError();
        return PresetLoadResult::FormatError;
    }
    if (!ApplyPresetLines(static_cast<int>(memo.size()) - 1)) {
        Say("数据文件损坏!", "Data file is corrupted!");
        return PresetLoadResult::Corrupted;
    }
    if (ModelHook().StartWriteAll)
        ModelHook().StartWriteAll();
    return PresetLoadResult::Loaded;
}

PresetLoadResult LoadAllPresets(const std::string& text)
{
    std::string joined;
    for (const std::string& line : SplitFileLines(text))
        joined += line;
    ParamModel& m = Model();
    const AllPresetsDecoded decoded = DecodeAllPresets(joined, m.PresetImage, m.DevParams);
    // A file short of the whole image would send whatever the program holds for the rest.
    if (!decoded.complete) {
        SayFormatError();
        return PresetLoadResult::FormatError;
    }
    if (!decoded.validHex) {
        SayDataError();
        return PresetLoadResult::DataError;
    }
    if (!decoded.headerValid) {
        SayFormatError();
        return PresetLoadResult::FormatError;
    }
    if (!decoded.checkValid) {
        ui::Dialogs().ShowMessage(std::to_string(decoded.check) + " Check:" + std::to_string(decoded.storedCheck));
        SayDataError();
        return PresetLoadResult::DataError;
    }
    m.PresetImage = decoded.image;
    if (ModelHook().StartImageWrite)
        ModelHook().StartImageWrite();
    return PresetLoadResult::Loaded;
}

} // namespace

PresetFileState& PresetFiles()
{
    static PresetFileState state;
    return state;
}

void ResetPresetFiles() { PresetFiles() = PresetFileState{}; }

std::string PresetFileExtension(int kind) { return kind == SinglePresetFile ? ".Nddt" : ".Allddt"; }

bool SavePresetFile(int kind)
{
    PresetFiles().Memo1.clear();
    if (!IsKnownKind(kind))
        return false;
    FillMemoForSave(kind);
    const std::optional<std::string> chosen = ui::Dialogs().SaveFile(Filter(kind));
    if (!chosen || chosen->empty())
        return false;
    const std::string name = WithExtension(*chosen, PresetFileExtension(kind));
    if (!MayReplace(*chosen, name))
        return false;
    if (!WriteLinesReplacing(name, PresetFiles().Memo1)) {
        ui::Dialogs().ShowMessage("Cannot create file " + name);
        return false;
    }
    ui::Dialogs().MessageBox("information", "预设成功保存在" + name);
    return true;
}

PresetLoadResult LoadPresetFile(int kind)
{
    PresetFiles().Memo1.clear();
    if (!IsKnownKind(kind))
        return PresetLoadResult::Cancelled;
    const std::optional<std::string> chosen = ui::Dialogs().OpenFile(Filter(kind));
    if (!chosen)
        return PresetLoadResult::Cancelled;
    bool tooLarge = false;
    const std::optional<std::string> text = ReadWholeFile(*chosen, tooLarge);
    if (!text) {
        Say("文件不存在", "File not find!");
        return PresetLoadResult::NotFound;
    }
    if (tooLarge) {
        SayFormatError();
        return PresetLoadResult::FormatError;
    }
    return kind == SinglePresetFile ? LoadSinglePreset(*text) : LoadAllPresets(*text);
}

bool ApplyPresetLines(int last)
{
    const std::optional<std::vector<PresetValue>> values = DecodePresetLines(PresetFiles().Memo1, last);
    if (!values)
        return false;
    ParamModel& m = Model();
    for (const PresetValue& v : *values)
        m.DevParams[v.code / 256][v.code % 256] = v.value;
    return true;
}

void ProbeLanguageFile(const std::string& programDirectory)
{
    const fs::path mode = fs::path(programDirectory) / "Mode";
    std::error_code ignored;
    if (!fs::exists(mode / "Language.dat", ignored))
        fs::create_directory(mode, ignored);
    fs::create_directory(mode / "Tavrin_ModeFile", ignored);
}
