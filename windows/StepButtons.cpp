/*
 * Steps the active edit of a StepButtonSet for clicks, held presses, arrow keys and the wheel. The
 * functions keep nothing themselves: Released, Held and the timer are reached through the set.
 * Click and tick return whether a step was made, so the caller can do what should follow it.
 */
#include "windows/StepButtons.h"

#include "model/ControlTables.h"
#include "model/ValueEngine.h"
#include "platform/ui/Controls.h"

namespace editors {

namespace {

constexpr int FirstRepeat = 150, RepeatSpeedUp = 10, FastestRepeat = 30;  // ms

// The set's edit is made active before the step, because StepActiveEdit takes only the step.
bool StepActive(const StepButtonSet& set, int step)
{
    if (!set.Active || set.Active == set.None)
        return false;
    SetActiveEdit(set.Active);
    StepActiveEdit(step);
    return true;
}

} // namespace

bool StepButtonClick(const StepButtonSet& set, ui::TObject* sender)
{
    auto* button = dynamic_cast<ui::TComponent*>(sender);
    if (!button || !StepActive(set, button->Tag()))
        return false;
    StepButtonRelease(set);
    return true;
}

void StepButtonPress(const StepButtonSet& set, ui::TObject* sender)
{
    // Only a press after a release starts the timer, at the slow pace again; Held is replaced by
    // every button's press.
    if (set.Released == 1) {
        set.Released = 0;
        set.Timer->SetInterval(FirstRepeat);
        set.Timer->SetEnabled(true);
    }
    if (auto* button = dynamic_cast<TFrBmpButton*>(sender))
        set.Held = button;
}

void StepButtonRelease(const StepButtonSet& set)
{
    set.Released = 1;
    set.Timer->SetEnabled(false);
}

bool StepButtonTick(const StepButtonSet& set)
{
    // Ignores a tick that comes after the release.
    if (set.Released != 0)
        return false;
    const bool stepped = StepActive(set, set.Held->Tag());
    // Shortened whether or not a step was made, down to 30 ms.
    if (set.Timer->Interval() > FastestRepeat)
        set.Timer->SetInterval(set.Timer->Interval() - RepeatSpeedUp);
    return stepped;
}

void ArrowKeyAsStepButton(const StepButtonSet& set, uint16_t key)
{
    if (key == ui::VK_UP || key == ui::VK_RIGHT)
        set.Add->Click();
    else if (key == ui::VK_DOWN || key == ui::VK_LEFT)
        set.Reduce->Click();
}

void WheelAsStepButton(const StepButtonSet& set, int wheelDelta, bool& handled)
{
    constexpr int Notch = 120;
    if (wheelDelta == Notch)
        set.Add->Click();
    else if (wheelDelta == -Notch)
        set.Reduce->Click();
    handled = true;
}

// For other keys handled keeps the value the caller gave it.
void SwallowTab(uint16_t key, bool& handled)
{
    if (key == ui::VK_TAB)
        handled = true;
}

} // namespace editors
