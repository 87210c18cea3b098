/*
 * Items enter and leave the list through their own constructor and destructor; the collection's
 * methods only create or delete them.
 */
#include "platform/ui/Collection.h"

#include <algorithm>

namespace ui {

TCollectionItem::TCollectionItem(TCollection* collection) : collection_(collection)
{
    if (collection_)
        collection_->items_.push_back(this);
}

TCollectionItem::~TCollectionItem()
{
    if (collection_) {
        auto& items = collection_->items_;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
    }
}

int TCollectionItem::Index() const
{
    if (!collection_)
        return -1;
    // Searched afresh on each call: once item 1 of three is deleted, the former item 2 answers 1.
    const auto& items = collection_->items_;
    return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

TCollection::TCollection(TItemFactory factory) : factory_(std::move(factory)) {}

TCollection::~TCollection()
{
    Clear();
}

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return items_[static_cast<size_t>(index)];
}

TCollectionItem* TCollection::Add()
{
    return factory_(this);
}

void TCollection::Delete(int index)
{
    // An index out of range gives nullptr, whose deletion does nothing.
    delete Items(index);
}

void TCollection::Clear()
{
    // The item's destructor shrinks items_, which ends the loop.
    while (!items_.empty())
        delete items_.back();
}

void TCollection::Assign(TPersistent* source)
{
    auto* other = dynamic_cast<TCollection*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Must precede Clear, which would destroy the very items to be copied.
    if (other == this)
        return;
    Clear();
    for (TCollectionItem* item : other->items_)
        Add()->Assign(item);
}

} // namespace ui
