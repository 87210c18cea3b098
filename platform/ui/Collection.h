#pragma once
// TCollection: an owned, ordered list of items of one class (made by the collection's factory);
// TCollectionItem: an item, which knows its collection and its index. Destroying an item takes it
// out of its collection; destroying the collection destroys its items.
#include "platform/ui/Component.h"

#include <functional>
#include <vector>

namespace ui {

class TCollection;

class TCollectionItem : public TPersistent {
public:
    // Appended to collection (when given).
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return collection_; }
    int Index() const;

private:
    friend class TCollection;
    TCollection* collection_;
};

class TCollection : public TPersistent {
public:
    using TItemFactory = std::function<TCollectionItem*(TCollection*)>;
    explicit TCollection(TItemFactory factory);
    ~TCollection() override;

    int Count() const { return static_cast<int>(items_.size()); }
    TCollectionItem* Items(int index) const;  // nullptr outside the range
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();
    // From another collection: the same number of items, each assigned from its counterpart.
    void Assign(TPersistent* source) override;

private:
    friend class TCollectionItem;
    TItemFactory factory_;
    std::vector<TCollectionItem*> items_;
};

} // namespace ui
