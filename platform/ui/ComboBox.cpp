#include "platform/ui/ComboBox.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/QtConvert.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ui {

namespace {

QComboBox* BoxOf(QWidget* w)
{
    return static_cast<QComboBox*>(w);
}

// The items, kept by the combo box widget itself. Changes by code fire nothing.
class ComboItems : public TStrings {
public:
    explicit ComboItems(TComboBox* owner) : owner_(owner) {}
    int Count() const override { return Box()->count(); }
    void Clear() override
    {
        const QSignalBlocker quiet(Box());
        Box()->clear();
    }

protected:
    std::string Get(int index) const override { return S(Box()->itemText(index)); }
    void Put(int index, const std::string& s) override
    {
        const QSignalBlocker quiet(Box());
        Box()->setItemText(index, Q(s));
    }
    void InsertItem(int index, const std::string& s) override
    {
        const QSignalBlocker quiet(Box());
        const QString text = Box()->isEditable() ? Box()->currentText() : QString();
        Box()->insertItem(index, Q(s));
        // A new first item must not become the selection by itself.
        if (Box()->count() == 1)
            Box()->setCurrentIndex(-1);
        if (Box()->isEditable())
            Box()->setEditText(text);
    }
    void DeleteItem(int index) override
    {
        const QSignalBlocker quiet(Box());
        Box()->removeItem(index);
    }

private:
    QComboBox* Box() const { return BoxOf(owner_->Widget()); }
    TComboBox* owner_;
};

} // namespace

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner)
{
    auto* box = new QComboBox;
    box->setFocusPolicy(Qt::StrongFocus);
    box->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(box, &QComboBox::activated, [this] { Guarded([this] { Chosen(); }); });
    SetColor(clWindow);
    Attach(box);
    items_ = std::make_unique<ComboItems>(this);
    SetStyle(csDropDown);
}

TComboBox::~TComboBox() = default;

int TComboBox::ItemIndex() const
{
    return BoxOf(Widget())->currentIndex();
}

void TComboBox::SetItemIndex(int index)
{
    QComboBox* box = BoxOf(Widget());
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    style_ = style;
    QComboBox* box = BoxOf(Widget());
    const bool editable = style == csDropDown;
    if (box->isEditable() == editable)
        return;
    const QSignalBlocker quiet(box);
    box->setEditable(editable);
    if (QLineEdit* edit = box->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { Guarded([this] { Change(); }); });
}

int TComboBox::DropDownCount() const
{
    return BoxOf(Widget())->maxVisibleItems();
}

void TComboBox::SetDropDownCount(int count)
{
    BoxOf(Widget())->setMaxVisibleItems(count);
}

std::string TComboBox::GetText() const
{
    return S(BoxOf(Widget())->currentText());
}

void TComboBox::TextChanged()
{
    QComboBox* box = BoxOf(Widget());
    const QSignalBlocker quiet(box);
    if (box->isEditable())
        box->setEditText(Q(text_));
    else
        box->setCurrentIndex(box->findText(Q(text_)));
}

void TComboBox::Chosen()
{
    Click();
    Change();
}

void TComboBox::Change()
{
    if (OnChange)
        OnChange(this);
}

bool TComboBox::MouseWheel(TShiftState shift, int delta, TPoint mousePos)
{
    if (TWinControl::MouseWheel(shift, delta, mousePos))
        return true;
    if (!Focused() || delta == 0)
        return false;
    const int next = ItemIndex() + (delta > 0 ? -1 : 1);
    if (next >= 0 && next < Items().Count() && next != ItemIndex()) {
        SetItemIndex(next);
        Chosen();
    }
    return true;
}

} // namespace ui
