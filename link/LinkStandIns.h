#pragma once
// Minimal stand-ins for the controls and windows the link writes to, until the windows are built
// from real controls: they keep exactly what the link shows, so tests can read it back.
#include "link/LinkWindows.h"
#include "model/TextHelpers.h"

#include <string>
#include <vector>

// A list box: its lines and the selected line (-1 none). The horizontal scroll range that follows
// the widest line needs font metrics and comes with the real list box.
class LogListStandIn {
public:
    std::vector<std::string> Items;
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index) { itemIndex_ = index; }

private:
    int itemIndex_ = -1;
};

// A memo: its lines.
struct MemoStandIn {
    std::vector<std::string> Lines;
};

// An edit: its text.
class EditStandIn {
public:
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }

private:
    std::string text_;
};

// The serial port list: names, the selected item (-1 none) and its text. Selecting an index
// outside the list selects nothing.
class PortListStandIn {
public:
    std::vector<std::string> Items;
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index) { itemIndex_ = index >= 0 && index < static_cast<int>(Items.size()) ? index : -1; }
    std::string Text() const { return itemIndex_ >= 0 ? Items[static_cast<size_t>(itemIndex_)] : std::string(); }

private:
    int itemIndex_ = -1;
};

class LabelStandIn : public LinkLabelView {
public:
    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string& text) override { caption_ = text; }
    std::string Hint() const override { return hint_; }
    void SetHint(const std::string& text) override { hint_ = text; }
    void SetColor(uint32_t color) override { Color = color; }
    void SetFontColor(uint32_t color) override { FontColor = color; }

    uint32_t Color = 0;
    uint32_t FontColor = 0;

private:
    std::string caption_;
    std::string hint_;
};

// The other windows, as far as the link reaches them.
class StandInLinkWindows : public LinkWindows {
public:
    LabelStandIn MainLinkLabel;
    std::string TransportName;
    int DeviceNumber = 0;
    int Meters[12]{};
    std::vector<int> Layouts;           // every layout applied, in order
    std::string StatusText;
    int StatusPercent = 0;
    bool StatusVisible = false;
    int LockIndex = 0;
    std::string PasswordWaiting;
    std::vector<std::string> PresetEntries;
    int CurrentPreset = -1;
    std::string PresetName;
    int PresetFileSaves = 0;
    std::vector<int> Refreshes;         // channel of every refresh, in order
    std::vector<std::string> SetUp;     // set-up calls, in order

    int Language() override { return Texts().Language; }
    LinkLabelView& LinkLabel() override { return MainLinkLabel; }
    void ShowTransportName(const std::string& name) override { TransportName = name; }
    void SelectDeviceNumber(int index) override { DeviceNumber = index; }
    void SetMeterValue(int meter, int value) override { Meters[meter] = value; }
    void ApplyModelLayout(int ioConfig) override { Layouts.push_back(ioConfig); }
    void ShowStatus(const std::string& labelText, int percent) override
    {
        StatusText = labelText;
        StatusPercent = percent;
        StatusVisible = true;
    }
    void HideStatus(int percent) override
    {
        StatusPercent = percent;
        StatusVisible = false;
    }
    int SysLockBoxIndex() override { return LockIndex; }
    std::string NewPasswordWaiting() override { return PasswordWaiting; }
    void ShowPresetLists(const std::vector<std::string>& entries, int current, const std::string& name) override
    {
        PresetEntries = entries;
        CurrentPreset = current;
        PresetName = name;
    }
    void SavePresetFile() override { ++PresetFileSaves; }
    void RefreshFromParams(int channel) override { Refreshes.push_back(channel); }
    void BuildControlTables() override { SetUp.push_back("BuildControlTables"); }
    void SetLanguage(int language) override { SetUp.push_back("SetLanguage " + std::to_string(language)); }
};
