#pragma once
// Preset files on disk, chosen by the user in open and save dialogs: the single-preset file
// (".Nddt", every channel parameter of the device image) and the all-presets file (".Allddt",
// the processor's preset memory). Also the working directories made at start-up.
#include <string>
#include <vector>

enum PresetFileKind : int { SinglePresetFile = 0, AllPresetsFile = 1 };

enum class PresetLoadResult { Cancelled, NotFound, FormatError, Corrupted, DataError, Loaded };

// The text of both files passes through this buffer, cleared and filled by every save and load.
struct PresetFileState {
    std::vector<std::string> Memo1;
};
PresetFileState& PresetFiles();
void ResetPresetFiles();

// Files larger than this are not preset files; they are refused before they are read.
constexpr long MaxPresetFileBytes = 4L * 1024 * 1024;

std::string PresetFileExtension(int kind);

// Writes the device image (kind 0) or the preset-memory image (kind 1) to a file the user names.
// True when a file was written.
bool SavePresetFile(int kind);

// Reads a file the user names into the device image (kind 0) or the preset-memory image (kind 1)
// and starts its transfer. A rejected file changes neither image.
PresetLoadResult LoadPresetFile(int kind);

// Checks the unscrambled single-preset lines of the memo up to line 'last' and, when they hold,
// writes their values into the device image.
bool ApplyPresetLines(int last);

// Creates "Mode" beneath the program's directory (unless it holds "Language.dat") and
// "Tavrin_ModeFile" beneath "Mode"; where it cannot, it goes on without them.
void ProbeLanguageFile(const std::string& programDirectory);
