/*
 * Implements the LinkWindows interface, so the link's calls arrive as virtual calls and this
 * header names no window class. The link label is a second object with an interface of its own,
 * owned by the view.
 */
#pragma once
// What the link shows in, and asks of, the windows, done with the windows' own controls.
#include "link/LinkWindows.h"

#include <memory>

class WindowsLinkView : public LinkWindows {
public:
    WindowsLinkView();
    // Defined in the .cpp, where MainLinkLabel is complete; unique_ptr cannot delete an incomplete
    // type.
    ~WindowsLinkView() override;

    int Language() override;
    // The reference is valid only as long as this view lives.
    LinkLabelView& LinkLabel() override;
    void ShowTransportName(const std::string& name) override;
    void SelectDeviceNumber(int index) override;
    void SetMeterValue(int meter, int value) override;
    void ApplyModelLayout(int ioConfig) override;
    void ShowStatus(const std::string& labelText, int percent) override;
    void HideStatus(int percent) override;
    int SysLockBoxIndex() override;
    std::string NewPasswordWaiting() override;
    void ShowPresetLists(const std::vector<std::string>& entries, int current, const std::string& name) override;
    void SavePresetFile() override;
    void RefreshFromParams(int channel) override;
    void BuildControlTables() override;
    void SetLanguage(int language) override;

private:
    class MainLinkLabel;
    std::unique_ptr<MainLinkLabel> linkLabel_;
};
