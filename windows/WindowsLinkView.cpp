/*
 * Carries out the link's requests on the windows. Controls are reached either through the typed
 * pointers in AppWindows or, with Find, by window and control name. The targets are looked up anew
 * at each call, so nothing here keeps a pointer to a control. Layout, preset saving, table
 * building and the refresh are passed on to free functions and a model hook.
 */
#include "windows/WindowsLinkView.h"

#include "windows/Binding.h"
#include "windows/Form1.h"
#include "windows/Form4.h"
#include "windows/Form14.h"
#include "windows/Layout.h"
#include "windows/Windows.h"

#include "model/ModelHooks.h"
#include "model/PresetFiles.h"
#include "model/TextHelpers.h"
#include "platform/ui/ComboBox.h"

#include <algorithm>

namespace {

// Gives nullptr for a missing window, a missing control and a control that is not a T, so callers
// need only one test.
template <class T>
T* Find(const char* window, const char* name)
{
    ui::TForm* form = WindowNamed(window);
    return form ? dynamic_cast<T*>(form->FindComponent(name)) : nullptr;
}

} // namespace

// The main window's link label (a static text; the font colour is the text's colour).
class WindowsLinkView::MainLinkLabel : public LinkLabelView {
public:
    std::string Caption() const override { return Label() ? Label()->Caption() : std::string(); }
    void SetCaption(const std::string& text) override
    {
        if (Label())
            Label()->SetCaption(text);
    }
    std::string Hint() const override { return Label() ? Label()->Hint() : std::string(); }
    void SetHint(const std::string& text) override
    {
        if (Label())
            Label()->SetHint(text);
    }
    void SetColor(uint32_t color) override
    {
        if (Label())
            Label()->SetColor(color);
    }
    void SetFontColor(uint32_t color) override
    {
        if (Label())
            Label()->Font().SetColor(color);
    }

private:
    // While the main window is absent this is nullptr: the getters then return an empty text and
    // the setters drop their value.
    static ui::TStaticText* Label() { return AppWindows().Form1 ? AppWindows().Form1->LinkLabel : nullptr; }
};

WindowsLinkView::WindowsLinkView() : linkLabel_(std::make_unique<MainLinkLabel>()) {}
WindowsLinkView::~WindowsLinkView() = default;

int WindowsLinkView::Language() { return Texts().Language; }

LinkLabelView& WindowsLinkView::LinkLabel() { return *linkLabel_; }

void WindowsLinkView::ShowTransportName(const std::string& name)
{
    if (TForm1* main = AppWindows().Form1)
        main->LinkDeviceLaber->SetCaption(name);
    // The status window has its own label for the name, so both are set, each independently of the
    // other.
    if (TForm4* status = AppWindows().Form4)
        status->LinkDeviceLaber->SetCaption(name);
}

void WindowsLinkView::SelectDeviceNumber(int index)
{
    if (TForm1* main = AppWindows().Form1)
        main->SysIdBox->SetItemIndex(index);
}

void WindowsLinkView::SetMeterValue(int meter, int value)
{
    if (TForm1* main = AppWindows().Form1)
        if (TFrMeter* m = main->LevelMeter(meter))
            m->SetValue(value);
}

// Only the low byte selects the layout: 0x102 is passed on as 2. The leading :: picks the free
// function; without it the method would call itself without end.
void WindowsLinkView::ApplyModelLayout(int ioConfig) { ::ApplyModelLayout(ioConfig & 0xFF); }

void WindowsLinkView::ShowStatus(const std::string& labelText, int percent)
{
    if (TForm4* status = AppWindows().Form4)
        status->ShowProgress(labelText, percent);
}

void WindowsLinkView::HideStatus(int percent)
{
    if (TForm4* status = AppWindows().Form4)
        status->HideProgress(percent);
}

int WindowsLinkView::SysLockBoxIndex()
{
    auto* box = Find<ui::TComboBox>("Form12", "SysLockBox");
    // A missing box reads as index 0, the same as its first entry.
    return box ? box->ItemIndex() : 0;
}

std::string WindowsLinkView::NewPasswordWaiting()
{
    auto* edit = Find<ui::TControl>("Form12", "NewSysPassLabel1");
    return edit ? edit->Hint() : std::string();
}

void WindowsLinkView::ShowPresetLists(const std::vector<std::string>& entries, int current, const std::string& name)
{
    if (TForm14* presets = AppWindows().Form14)
        presets->ShowPresetLists(entries, current, name);
}

void WindowsLinkView::SavePresetFile()
{
    // A missing box and a negative index both give kind 0: max(-1, 0) is 0.
    auto* kindBox = Find<ui::TComboBox>("Form14", "FileLoadTypeBox");
    ::SavePresetFile(kindBox ? std::max(kindBox->ItemIndex(), 0) : 0);
}

void WindowsLinkView::RefreshFromParams(int channel)
{
    // The hook can be empty, so it is tested before the call; the refresh is then skipped.
    if (ModelHook().RefreshFromParams)
        ModelHook().RefreshFromParams(channel);
}

// The :: is needed here as well, to avoid endless recursion.
void WindowsLinkView::BuildControlTables() { ::BuildControlTables(); }

void WindowsLinkView::SetLanguage(int language) { AppWindows().Form1->SetLanguage(language); }
