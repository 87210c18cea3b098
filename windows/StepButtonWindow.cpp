/*
 * Turns clicks, held presses, arrow keys and wheel notches into steps of the window's current
 * edit. Keys and wheel call the buttons' Click, while the timer steps directly through StepActive.
 * StepReleased gates the repeat: a press clears it and StopRepeat sets it. ConnectStepButtons must
 * run before any handler, since they use the stored pointers unchecked.
 */
#include "windows/StepButtonWindow.h"

#include "windows/ValueEditInput.h"

#include "model/ControlTables.h"
#include "model/ValueEngine.h"

namespace {

// The waits run 150, 140, 130 and so on; after twelve cuts they stay at 30.
constexpr int FirstRepeat = 150, RepeatSpeedUp = 10, FastestRepeat = 30;  // ms
constexpr int WheelNotch = 120;

} // namespace

// active is the address of the window's own pointer, read anew at each step, so a change of edit
// needs no new connection. That pointer and this object must outlive the use of the handlers.
void StepButtonWindow::ConnectStepButtons(ui::TForm& form, TFrBmpButton* add, TFrBmpButton* reduce,
                                          ui::TTimer* timer, TFrEdit** active, TFrEdit* none)
{
    add_ = add;
    reduce_ = reduce;
    timer_ = timer;
    active_ = active;
    none_ = none;
    for (TFrBmpButton* button : {add, reduce}) {
        button->OnClick = [this](ui::TObject* s) { Add1BtnClick(s); };
        button->OnMouseDown = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState shift, int x, int y) {
            Add1BtnMouseDown(s, b, shift, x, y);
        };
        button->OnMouseUp = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState shift, int x, int y) {
            Add1BtnMouseUp(s, b, shift, x, y);
        };
        button->OnMouseCancel = [this](ui::TObject* s, ui::TMouseButton b) { Add1BtnMouseCancel(s, b); };
    }
    timer->OnTimer = [this](ui::TObject* s) { Timer1Timer(s); };
    form.OnMouseWheel = [this](ui::TObject* s, ui::TShiftState shift, int delta, ui::TPoint at, bool& handled) {
        FormMouseWheel(s, shift, delta, at, handled);
    };
    form.OnShortCut = [this](uint16_t key, ui::TShiftState shift, bool& handled) { FormShortCut(key, shift, handled); };
}

// Returns false, with nothing stepped, when the window has no edit. StepActiveEdit is not told
// which edit to step, so this window's edit is made the active one first.
bool StepButtonWindow::StepActive(int step)
{
    TFrEdit* edit = *active_;
    if (!edit || edit == none_)
        return false;
    SetActiveEdit(edit);
    StepActiveEdit(step);
    return true;
}

void StepButtonWindow::StopRepeat()
{
    StepReleased = 1;
    timer_->SetEnabled(false);
}

void StepButtonWindow::Add1BtnClick(ui::TObject* Sender)
{
    auto* button = dynamic_cast<ui::TComponent*>(Sender);
    if (!button || !StepActive(button->Tag()))
        return;
    // Clicks made by a key or the wheel come here too and also end a running repeat.
    StopRepeat();
    AfterStep(false);
}

void StepButtonWindow::Add1BtnMouseDown(ui::TObject* Sender, ui::TMouseButton, ui::TShiftState, int, int)
{
    // A second press while one is held leaves the timer's pace alone, yet HeldStepButton below
    // changes, so the ticks then follow the button pressed last.
    if (StepReleased == 1) {
        StepReleased = 0;
        timer_->SetInterval(FirstRepeat);
        timer_->SetEnabled(true);
    }
    if (auto* button = dynamic_cast<TFrBmpButton*>(Sender))
        HeldStepButton = button;
}

void StepButtonWindow::Add1BtnMouseUp(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int)
{
    StopRepeat();
}

void StepButtonWindow::Add1BtnMouseCancel(ui::TObject*, ui::TMouseButton)
{
    StopRepeat();
}

void StepButtonWindow::Timer1Timer(ui::TObject*)
{
    if (StepReleased != 0)
        return;
    if (HeldStepButton && StepActive(HeldStepButton->Tag()))
        AfterStep(true);
    // The wait shrinks even when the tick found no edit to step.
    if (timer_->Interval() > FastestRepeat)
        timer_->SetInterval(timer_->Interval() - RepeatSpeedUp);
}

void StepButtonWindow::FormMouseWheel(ui::TObject*, ui::TShiftState, int WheelDelta, ui::TPoint, bool& Handled)
{
    if (WheelDelta == WheelNotch)
        add_->Click();
    else if (WheelDelta == -WheelNotch)
        reduce_->Click();
    Handled = true;
}

void StepButtonWindow::FormShortCut(uint16_t Key, ui::TShiftState, bool& Handled)
{
    if (Key == ui::VK_TAB)
        Handled = true;
}

void StepButtonWindow::ArrowKeyAsStepButton(uint16_t key)
{
    if (editors::IsStepUpKey(key))
        add_->Click();
    else if (editors::IsStepDownKey(key))
        reduce_->Click();
}
