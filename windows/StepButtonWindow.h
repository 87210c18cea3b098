#pragma once
// What the delay and limiter windows share: two step buttons (Tags StepUp and StepDown) that step
// the window's active edit, the keys and the wheel that act as them, and Tab kept from moving the
// focus. A click steps once; a press held down steps on every tick of the window's timer, first
// after 150 ms and then 10 ms sooner each time down to every 30 ms, and once more with the click at
// the release. The first press after start does not repeat: the released flag starts at 0 and only
// a release sets it. A step button acts on its own window's edit only, never on an edit another
// window made active.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrEdit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

#include <cstdint>

class StepButtonWindow {
public:
    // The step button the auto-repeat steps with, and whether no step button is held (1) or one
    // is (0; also before the first release).
    TFrBmpButton* HeldStepButton = nullptr;
    int StepReleased = 0;

    // Both step buttons: a click steps the window's active edit (made ActiveEdit) and stops the
    // auto-repeat; a press starts it unless a button is held already; a release, anywhere, or a
    // cancel of the press stops it (a cancel steps nothing).
    void Add1BtnClick(ui::TObject* Sender);
    void Add1BtnMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void Add1BtnMouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void Add1BtnMouseCancel(ui::TObject* Sender, ui::TMouseButton Button);
    void Timer1Timer(ui::TObject* Sender);
    // One notch of a standard wheel (exactly +120 or -120) clicks a step button; every wheel turn
    // over the window is handled, so no control under it changes.
    void FormMouseWheel(ui::TObject* Sender, ui::TShiftState Shift, int WheelDelta, ui::TPoint MousePos,
                        bool& Handled);
    // Tab and Shift+Tab do not move the focus.
    void FormShortCut(uint16_t Key, ui::TShiftState Shift, bool& Handled);

protected:
    virtual ~StepButtonWindow() = default;

    // The window's buttons, timer and the edit they step (active; none stands for no edit); the
    // buttons, the timer and the form's wheel and short-cut are connected to the handlers above.
    void ConnectStepButtons(ui::TForm& form, TFrBmpButton* add, TFrBmpButton* reduce, ui::TTimer* timer,
                            TFrEdit** active, TFrEdit* none);
    // An edit's key down: Up and Right click the up button, Down and Left the down button.
    void ArrowKeyAsStepButton(uint16_t key);
    // What follows a step of the window's edit, made by a click or by a tick of the auto-repeat.
    virtual void AfterStep(bool byTick) = 0;

private:
    bool StepActive(int step);
    void StopRepeat();

    TFrBmpButton* add_ = nullptr;
    TFrBmpButton* reduce_ = nullptr;
    ui::TTimer* timer_ = nullptr;
    TFrEdit** active_ = nullptr;
    TFrEdit* none_ = nullptr;
};
