#pragma once
// A stand-in for the other windows as far as the link reaches them: it keeps exactly what the link
// shows there, so tests can read it back.
#include "link/LinkWindows.h"
#include "model/TextHelpers.h"

#include <string>
#include <vector>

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
