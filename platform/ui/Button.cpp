/*
 * Wraps a QPushButton whose clicked signal runs Click() inside Guarded, while text_ travels the
 * other way, into the widget, through the TextChanged() override.
 */
#include "platform/ui/Button.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/QtConvert.h"

#include <QPushButton>

namespace ui {

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { Guarded([this] { Click(); }); });
    Attach(button);
}

void TButton::TextChanged()
{
    static_cast<QPushButton*>(Widget())->setText(Q(text_));
}

} // namespace ui
