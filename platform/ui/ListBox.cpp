#include "platform/ui/ListBox.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/QtConvert.h"

#include <QFont>
#include <QFontMetrics>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <array>

namespace ui {

namespace {

QListWidget* ListOf(QWidget* w)
{
    return static_cast<QListWidget*>(w);
}

class ListItems : public TStrings {
public:
    explicit ListItems(TListBox* owner) : owner_(owner) {}
    int Count() const override { return List()->count(); }
    void Clear() override
    {
        const QSignalBlocker quiet(List());
        List()->clear();
    }

protected:
    std::string Get(int index) const override { return S(List()->item(index)->text()); }
    void Put(int index, const std::string& s) override { List()->item(index)->setText(Q(s)); }
    void InsertItem(int index, const std::string& s) override
    {
        const QSignalBlocker quiet(List());
        List()->insertItem(index, Q(s));
    }
    void DeleteItem(int index) override
    {
        const QSignalBlocker quiet(List());
        delete List()->takeItem(index);
    }

private:
    QListWidget* List() const { return ListOf(owner_->Widget()); }
    TListBox* owner_;
};

} // namespace

// The advances of the ASCII characters in one font, measured as they are first asked for.
struct TListBox::Advances {
    QFont Font;
    std::array<int, 128> Width;
};

TListBox::TListBox(TComponent* owner) : TWinControl(owner)
{
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the user's selection: programmatic changes block the widget's signals.
    QObject::connect(list, &QListWidget::currentRowChanged, [this] { Guarded([this] { Click(); }); });
    SetColor(clWindow);
    Attach(list);
    items_ = std::make_unique<ListItems>(this);
}

TListBox::~TListBox() = default;

int TListBox::ItemIndex() const
{
    return ListOf(Widget())->currentRow();
}

void TListBox::SetItemIndex(int index)
{
    QListWidget* list = ListOf(Widget());
    const QSignalBlocker quiet(list);
    list->setCurrentRow(index >= 0 && index < list->count() ? index : -1);
}

void TListBox::SetScrollWidth(int width)
{
    scrollWidth_ = width;
    ListOf(Widget())->setHorizontalScrollBarPolicy(width > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int TListBox::TextWidth(const std::string& text) const
{
    const QFont& font = Widget()->font();
    if (!std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }))
        return QFontMetrics(font).horizontalAdvance(Q(text));
    if (!advances_ || !(advances_->Font == font)) {
        advances_ = std::make_unique<Advances>(Advances{font, {}});
        advances_->Width.fill(-1);
    }
    int width = 0;
    for (const char c : text) {
        int& advance = advances_->Width[static_cast<size_t>(c)];
        if (advance < 0)
            advance = QFontMetrics(font).horizontalAdvance(QChar(c));
        width += advance;
    }
    return width;
}

} // namespace ui
