#include "platform/ui/CheckBox.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/WholeRectButton.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace ui {

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner)
{
    auto* box = new WholeRectButton<QCheckBox>;
    // The user's click: Qt has toggled the box; the change then runs like one made by code.
    QObject::connect(box, &QCheckBox::clicked, [this](bool checked) {
        Guarded([this, checked] {
            checked_ = !checked;
            SetChecked(checked);
        });
    });
    Attach(box);
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    auto* box = static_cast<QCheckBox*>(Widget());
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
    Click();
}

void TCheckBox::TextChanged()
{
    static_cast<QCheckBox*>(Widget())->setText(Q(text_));
}

} // namespace ui
