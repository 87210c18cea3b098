/*
 * Keeps a Qt radio button in step with checked_, which holds the real state. Clicks and focus
 * gained other than by mouse both go through SetChecked, which updates the widget, unchecks the
 * sibling radio buttons and then calls Click.
 */
#include "platform/ui/RadioButton.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/WholeRectButton.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace ui {

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner)
{
    auto* button = new WholeRectButton<QRadioButton>;
    button->setAutoExclusive(false);  // the group is kept here, per parent
    QObject::connect(button, &QRadioButton::clicked, [this] {
        Guarded([this] {
            ShowCheck(checked_);  // Qt toggled it; the state changes only through SetChecked
            SetChecked(true);
        });
    });
    Attach(button);
    SetTabStop(false);
}

void TRadioButton::ShowCheck(bool checked)
{
    auto* button = static_cast<QRadioButton*>(Widget());
    // Blocked signals keep a change made by code from being reported as if the user had made it.
    const QSignalBlocker quiet(button);
    button->setChecked(checked);
}

void TRadioButton::SetChecked(bool checked)
{
    // A sibling that is already unchecked stops here, without touching its widget.
    if (checked == checked_)
        return;
    checked_ = checked;
    ShowCheck(checked);
    SetTabStop(checked);
    if (!checked)
        return;
    if (TWinControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
                other->SetChecked(false);
    // Comes last, so a click handler finds the whole group already settled.
    Click();
}

void TRadioButton::DoEnter()
{
    TWinControl::DoEnter();
    if (!FocusedByMouse())
        SetChecked(true);
}

void TRadioButton::TextChanged()
{
    static_cast<QRadioButton*>(Widget())->setText(Q(text_));
}

} // namespace ui
