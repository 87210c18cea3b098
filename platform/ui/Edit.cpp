#include "platform/ui/Edit.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/QtConvert.h"

#include <QLineEdit>

namespace ui {

namespace {

QLineEdit* EditOf(QWidget* w)
{
    return static_cast<QLineEdit*>(w);
}

constexpr int NoLimit = 32767;  // QLineEdit's own default

} // namespace

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner)
{
    auto* edit = new QLineEdit;
    edit->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(edit, &QLineEdit::textChanged, [this] { Guarded([this] { Change(); }); });
    SetColor(clWindow);
    Attach(edit);
}

std::string TCustomEdit::GetText() const
{
    return S(EditOf(Widget())->text());
}

void TCustomEdit::TextChanged()
{
    EditOf(Widget())->setText(Q(text_));
}

void TCustomEdit::ColorChanged()
{
    QWidget* w = Widget();
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ToQColor(Color()));
    w->setPalette(p);
}

void TCustomEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomEdit::SetMaxLength(int length)
{
    maxLength_ = length;
    EditOf(Widget())->setMaxLength(length > 0 ? length : NoLimit);
}

void TCustomEdit::SetPasswordChar(char c)
{
    passwordChar_ = c;
    EditOf(Widget())->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

bool TCustomEdit::ReadOnly() const
{
    return EditOf(Widget())->isReadOnly();
}

void TCustomEdit::SetReadOnly(bool readOnly)
{
    EditOf(Widget())->setReadOnly(readOnly);
}

void TCustomEdit::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    EditOf(Widget())->setAlignment(ToQtAlignment(alignment));
}

void TCustomEdit::SelectAll()
{
    EditOf(Widget())->selectAll();
}

int TCustomEdit::SelStart() const
{
    return EditOf(Widget())->cursorPosition();
}

void TCustomEdit::SetSelStart(int pos)
{
    EditOf(Widget())->setCursorPosition(pos);
}

} // namespace ui
