// The main window's buttons and menu items that open the other windows, each on its channel.
#include "windows/Form1.h"

#include "windows/Binding.h"
#include "windows/Form11.h"
#include "windows/Form12.h"
#include "windows/Form14.h"
#include "windows/Form2.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form8.h"
#include "windows/Windows.h"

#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/EqResponse.h"
#include "graphs/XoResponse.h"
#include "link/Form9.h"
#include "link/LinkData.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HotKey.h"

#include <utility>

namespace {

// Holds a control's OnClick aside while it lives, so that code can set a state whose setter
// would run the handler.
class HeldClick {
public:
    // The exchange leaves OnClick empty, and the destructor puts the handler back on every way out
    // of the scope. The control must outlive this object.
    explicit HeldClick(ui::TControl* control) : control_(control), saved_(std::exchange(control->OnClick, nullptr)) {}
    ~HeldClick() { control_->OnClick = std::move(saved_); }
    // A copy would put the handler back a second time, so copying is ruled out.
    HeldClick(const HeldClick&) = delete;
    HeldClick& operator=(const HeldClick&) = delete;

private:
    ui::TControl* control_;
    ui::TNotifyEvent saved_;
};

// The Tag of the button that was clicked, or -1.
int TagOf(ui::TObject* sender)
{
    // A null sender or one that is no control gives -1, which the callers' range checks refuse.
    auto* control = dynamic_cast<ui::TControl*>(sender);
    return control ? control->Tag() : -1;
}

// Callers that take a Tag check its range first, so the lock is asked only for a valid channel or
// output.
bool LockAllows() { return CheckSecurityLock(Link().LinkState); }

// Output k (0 to 7) of the crossover window shown or not: its visibility box (checked and
// disabled when shown), its filter group, its curve and both markers.
void ShowCrossoverOutput(int k, bool shown)
{
    ControlTableSet& t = ControlTables();
    if (auto* box = dynamic_cast<ui::TCheckBox*>(t.CrossoverVisibilityBoxes[size_t(k)])) {
        // SetChecked would otherwise run the box's click handler in the middle of the update.
        const HeldClick held(box);
        box->SetChecked(shown);
        // The output the window was opened for cannot be hidden with its own box; the other boxes
        // stay free to add curves.
        box->SetEnabled(!shown);
    }
    if (ui::TControl* group = t.CrossoverGroups[size_t(k)])
        group->SetEnabled(shown);
    CurveArrays().XoCurveVisible[k] = shown ? 1 : 0;
    // Each output owns two neighbouring markers: output 3 has markers 6 and 7.
    for (int m : {2 * k, 2 * k + 1})
        if (ui::TControl* marker = ChartFrame().XoChart.Markers[size_t(m)])
            marker->SetVisible(shown);
}

} // namespace

// The gain and delay windows open the same way from every strip, so neither handler reads the Tag.
void TForm1::GainBtnClick(ui::TObject*)
{
    if (LockAllows())
        OpenWindow(AppWindows().Form11);
}

void TForm1::DelayBtnClick(ui::TObject*)
{
    if (!LockAllows())
        return;
    TForm6* delay = AppWindows().Form6;
    OpenWindow(delay);
    SetActiveEdit(delay->ActiveDelayEdit);
}

void TForm1::PEQBtnClick(ui::TObject* Sender)
{
    // The Tag is the channel counted from 1, while the label table below counts from 0: channel 5
    // uses label 4.
    const int channel = TagOf(Sender);
    if (channel < 1 || channel > EqChannelCount || !LockAllows())
        return;
    ParamModel& m = Model();
    m.SelectedEqChannel = channel;
    // Reopening the equaliser on the channel it already shows skips the refresh.
    if (channel != m.LastShownChannel) {
        m.LastShownChannel = channel;
        ModelHook().RefreshFromParams(channel);
        GetControlValue(ControlTables().EqChannelLabels[size_t(channel - 1)], 17);
    }
    TForm8* equaliser = AppWindows().Form8;
    OpenWindow(equaliser);
    equaliser->Timer1->SetEnabled(true);
}

void TForm1::HLPBtn1Click(ui::TObject* Sender)
{
    const int channel = TagOf(Sender);
    // The Tag is a channel number, not an output number: FirstOutputChannel stands for output 0.
    // The check also keeps the table indexes below in range.
    if (channel < FirstOutputChannel || channel >= FirstOutputChannel + OutputCount || !LockAllows())
        return;
    TForm2* crossover = AppWindows().Form2;
    OpenWindow(crossover);
    crossover->Timer1->SetEnabled(true);
    // The boxes' own handler would redraw once per box, with the previous opening channel.
    for (int k = 0; k < OutputCount; ++k)
        ShowCrossoverOutput(k, k == channel - FirstOutputChannel);
    // The window's label keeps the channel number and CurrentXoOutput the output counted from 0;
    // both must name the same output. Drawing comes last, when visibility and current output are
    // settled.
    crossover->EQVisibleLabel->SetTag(channel);
    CurveArrays().CurrentXoOutput = channel - FirstOutputChannel;
    DrawXOResponse(EqAllBands, uint8_t(channel));
}

void TForm1::LimitBtnClick(ui::TObject* Sender)
{
    // Unlike the equaliser and crossover buttons, these carry the output counted from 0 in their
    // Tag.
    const int output = TagOf(Sender);
    if (output < 0 || output >= OutputCount || !LockAllows())
        return;
    TForm7* limiter = AppWindows().Form7;
    OpenWindow(limiter);
    // The limiter's own handler is called with the output's button as sender, as if it had been
    // clicked. The active edit is read only afterwards, so it is the one the handler leaves.
    limiter->FrRadioButton1Click(ControlTables().LimiterOutputButtons[size_t(output)]);
    SetActiveEdit(limiter->ActiveLimiterEdit);
}

void TForm1::FormKeyDown(ui::TObject*, uint16_t& Key, ui::TShiftState Shift)
{
    // Key and modifiers are joined into one value that compares directly with the two hot keys.
    // These are tested first, so a hot key set to Delete would not remove routes.
    const ui::TShortCut pressed = ui::ShortCut(Key, Shift);
    if (pressed == HotKey1->HotKey()) {
        TForm12* security = AppWindows().Form12;
        OpenWindow(security);
        // Only this hot key shows the label and the button; the menu item N3 opens the same window
        // without touching them.
        security->RestoreLabel->Show();
        security->FrButton4->Show();
    } else if (pressed == HotKey2->HotKey()) {
        // The hot key is a toggle: the filter box's present state decides, and its label follows
        // it.
        const bool shown = !SysFilterBox->Visible();
        SysFilterBox->SetVisible(shown);
        FrLabel5->SetVisible(shown);
    } else if (Key == ui::VK_DELETE && (Shift & (ui::ssShift | ui::ssCtrl | ui::ssAlt)) == 0
               && !dynamic_cast<ui::TCustomEdit*>(ActiveControl())) {
        // Delete typed into an edit edits the text only.
        DeleteSelectedRoutes();
    }
}

void TForm1::FormDblClick(ui::TObject*)
{
    const WindowRefs& w = AppWindows();
    // The casts give the list one element type; with different pointer types the loop could not
    // deduce it.
    for (ui::TForm* editor : {static_cast<ui::TForm*>(w.Form6), static_cast<ui::TForm*>(w.Form7),
                              static_cast<ui::TForm*>(w.Form8), static_cast<ui::TForm*>(w.Form11),
                              static_cast<ui::TForm*>(w.Form14)})
        if (editor)
            editor->Hide();
}

void TForm1::ConnectEditorButtons()
{
    using Handler = void (TForm1::*)(ui::TObject*);
    // Gain, delay and equaliser have twelve buttons each, crossover and limiter eight. One handler
    // serves a whole row and tells strips apart by Tag where it needs to.
    const struct {
        Handler handler;
        std::initializer_list<TSkGlassButton*> buttons;
    } editors[] = {
        {&TForm1::GainBtnClick,
         {GainBtn, SkGlassButton2, SkGlassButton6, SkGlassButton10, SkGlassButton14, SkGlassButton16, SkGlassButton21,
          SkGlassButton25, SkGlassButton29, SkGlassButton33, SkGlassButton37, SkGlassButton41}},
        {&TForm1::DelayBtnClick,
         {DelayBtn, SkGlassButton5, SkGlassButton9, SkGlassButton13, SkGlassButton17, SkGlassButton20, SkGlassButton24,
          SkGlassButton28, SkGlassButton32, SkGlassButton36, SkGlassButton40, SkGlassButton44}},
        {&TForm1::PEQBtnClick,
         {GEQBtn, SkGlassButton3, SkGlassButton7, SkGlassButton11, PEQBtn, SkGlassButton18, SkGlassButton22,
          SkGlassButton26, SkGlassButton30, SkGlassButton34, SkGlassButton38, SkGlassButton42}},
        {&TForm1::HLPBtn1Click,
         {HLPBtn1, SkGlassButton4, SkGlassButton8, SkGlassButton12, SkGlassButton15, SkGlassButton45, SkGlassButton46,
          SkGlassButton47}},
        {&TForm1::LimitBtnClick,
         {LimitBtn, SkGlassButton19, SkGlassButton23, SkGlassButton27, SkGlassButton31, SkGlassButton35,
          SkGlassButton39, SkGlassButton43}},
    };
    // The handler is copied into the lambda and the button list is not needed later, because the
    // table ends with this function while the clicks come afterwards.
    for (const auto& editor : editors)
        for (TSkGlassButton* button : editor.buttons)
            button->OnClick = [this, handler = editor.handler](ui::TObject* sender) { (this->*handler)(sender); };
    N10->OnClick = [](ui::TObject*) {
        if (LockAllows())
            OpenWindow(AppWindows().Form14);
    };
    // Opens without asking the lock, unlike N10, so this window can be reached while the lock
    // refuses the editors.
    N3->OnClick = [](ui::TObject*) { OpenWindow(AppWindows().Form12); };
    OnKeyDown = [this](ui::TObject* sender, uint16_t& key, ui::TShiftState shift) { FormKeyDown(sender, key, shift); };
    OnDblClick = [this](ui::TObject* sender) { FormDblClick(sender); };
}
