#include "platform/ui/ListBox.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SeenWidget.h"

#include <QFont>
#include <QFontMetrics>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

namespace {

using ListWidget = SeenWidget<QListWidget>;

ListWidget* ListOf(QWidget* w)
{
    return static_cast<ListWidget*>(w);
}

// Items added at the end while the list cannot be seen (the history of a link whose window is
// closed gets one per frame), and the item chosen then, wait: they go into the widget together
// when it is shown, painted or read, instead of laying the list out again for each.
class ListItems : public TStrings {
public:
    explicit ListItems(TListBox* owner) : owner_(owner) {}
    int Count() const override { return List()->count() + static_cast<int>(waiting_.size()); }
    void Clear() override
    {
        waiting_.clear();
        waitingIndex_.reset();
        const QSignalBlocker quiet(List());
        List()->clear();
    }

    int ItemIndex() const
    {
        if (waitingIndex_)
            return *waitingIndex_;
        return List()->currentRow();
    }

    void SetItemIndex(int index)
    {
        index = index >= 0 && index < Count() ? index : -1;
        if (!List()->isVisible()) {
            waitingIndex_ = index;
            return;
        }
        Flush();
        const QSignalBlocker quiet(List());
        List()->setCurrentRow(index);
    }

    // Puts the waiting items and choice into the widget; says whether there were any.
    bool Flush() const
    {
        if (waiting_.empty() && !waitingIndex_)
            return false;
        const QSignalBlocker quiet(List());
        if (!waiting_.empty()) {
            QStringList items;
            items.reserve(static_cast<qsizetype>(waiting_.size()));
            for (const std::string& s : waiting_)
                items.append(Q(s));
            waiting_.clear();
            List()->addItems(items);
        }
        if (waitingIndex_) {
            List()->setCurrentRow(*waitingIndex_);
            waitingIndex_.reset();
        }
        return true;
    }

protected:
    std::string Get(int index) const override
    {
        Flush();
        return S(List()->item(index)->text());
    }
    void Put(int index, const std::string& s) override
    {
        Flush();
        List()->item(index)->setText(Q(s));
    }
    void InsertItem(int index, const std::string& s) override
    {
        if (index >= Count() && !List()->isVisible()) {
            waiting_.push_back(s);
            return;
        }
        Flush();
        const QSignalBlocker quiet(List());
        List()->insertItem(index, Q(s));
    }
    void DeleteItem(int index) override
    {
        Flush();
        const QSignalBlocker quiet(List());
        delete List()->takeItem(index);
    }

private:
    ListWidget* List() const { return ListOf(owner_->Widget()); }
    TListBox* owner_;
    mutable std::vector<std::string> waiting_;
    mutable std::optional<int> waitingIndex_;
};

ListItems& ItemsOf(TStrings& items)
{
    return static_cast<ListItems&>(items);
}

} // namespace

// The advances of the ASCII characters in one font, measured as they are first asked for.
struct TListBox::Advances {
    QFont Font;
    std::array<int, 128> Width;
};

TListBox::TListBox(TComponent* owner) : TWinControl(owner)
{
    auto* list = new ListWidget;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the user's selection: programmatic changes block the widget's signals.
    QObject::connect(list, &QListWidget::currentRowChanged, [this] { Guarded([this] { Click(); }); });
    SetColor(clWindow);
    Attach(list);
    auto items = std::make_unique<ListItems>(this);
    // The view lays out new items only later, from the event loop: a paint that has just put
    // them in (a hidden list drawn into a picture) lays them out itself, or draws none of them.
    list->BeforeSeen = [flush = items.get(), list] {
        if (flush->Flush())
            list->doItemsLayout();
    };
    items_ = std::move(items);
}

TListBox::~TListBox()
{
    if (QWidget* list = Widget())
        ListOf(list)->BeforeSeen = nullptr;  // the items go before the widget
}

int TListBox::ItemIndex() const
{
    return ItemsOf(*items_).ItemIndex();
}

void TListBox::SetItemIndex(int index)
{
    ItemsOf(*items_).SetItemIndex(index);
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
