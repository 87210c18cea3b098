#pragma once
// What the link shows in, and asks of, the other windows. The windows implement this interface with
// their own controls when they are created; until then the stand-ins of LinkStandIns.h keep what
// the link shows so it can be read back.
#include <cstdint>
#include <string>
#include <vector>

// Colours: red + green * 256 + blue * 65536.
constexpr uint32_t LinkRgb(int r, int g, int b) { return static_cast<uint32_t>(r | g << 8 | b << 16); }

// A label: caption, the other language's text in Hint, background and font colour.
class LinkLabelView {
public:
    virtual ~LinkLabelView() = default;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& text) = 0;
    virtual std::string Hint() const = 0;
    virtual void SetHint(const std::string& text) = 0;
    virtual void SetColor(uint32_t color) = 0;
    virtual void SetFontColor(uint32_t color) = 0;
};

class LinkWindows {
public:
    virtual ~LinkWindows() = default;

    // The language flag (the model's): 1 Chinese, otherwise English.
    virtual int Language() = 0;

    // Main window: its link label, both transport labels (main and status window), the device
    // number box, the twelve level meters (inputs A to D, outputs 1 to 8), the layout for an
    // input/output configuration, and its message boxes (OK only).
    virtual LinkLabelView& LinkLabel() = 0;
    virtual void ShowTransportName(const std::string& name) = 0;
    virtual void SelectDeviceNumber(int index) = 0;
    virtual void SetMeterValue(int meter, int value) = 0;
    virtual void ApplyModelLayout(int ioConfig) = 0;

    // Status window: its label and progress, shown above all windows; or hidden.
    virtual void ShowStatus(const std::string& labelText, int percent) = 0;
    virtual void HideStatus(int percent) = 0;

    // Security window: the lock box's item and the new password waiting for confirmation (the
    // Hint of its first new-password entry).
    virtual int SysLockBoxIndex() = 0;
    virtual std::string NewPasswordWaiting() = 0;

    // Preset window: both preset lists get the ten entries, the current-preset list selects
    // current and the name edit shows name; and the save of the preset file of the selected kind.
    virtual void ShowPresetLists(const std::vector<std::string>& entries, int current, const std::string& name) = 0;
    virtual void SavePresetFile() = 0;

    // Every window from the images: one channel, or 20 for all.
    virtual void RefreshFromParams(int channel) = 0;

    // Set-up: the control tables of the windows, with the start values of the images; the
    // language of every window (1 Chinese, 0 English).
    virtual void BuildControlTables() = 0;
    virtual void SetLanguage(int language) = 0;
};
