/*
 * Builds a menu tree in which each item pairs a QAction, its entry in the parent's drop-down, with
 * a QMenu that holds its own sub-items. Setters store a value and pass it on to the action, while
 * Add and Remove keep the item list, the drop-down and the registered containers in step. A user's
 * choice travels from the action's triggered signal through Click to OnClick.
 */
#include "platform/ui/Menus.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/QtConvert.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include <algorithm>

namespace ui {

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner), submenu_(std::make_unique<QMenu>()), action_(std::make_unique<QAction>())
{
    QObject::connect(action_.get(), &QAction::triggered, [this] { Guarded([this] { Click(); }); });
}

void TMenuItem::NameChanged()
{
    action_->setObjectName(Q(Name()));
    submenu_->setObjectName(Q(Name()));
}

TMenuItem::~TMenuItem()
{
    // Each sub-item's destructor calls Remove on this item and so leaves items_, which is what
    // ends the loop.
    while (!items_.empty())
        delete items_.back();
    if (parent_)
        parent_->Remove(this);
}

void TMenuItem::SetCaption(const std::string& caption)
{
    caption_ = caption;
    action_->setText(Q(caption));
    submenu_->setTitle(Q(caption));
}

void TMenuItem::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible)
{
    visible_ = visible;
    action_->setVisible(visible);
}

void TMenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void TMenuItem::SetBitmap(TBitmap* source)
{
    if (source)
        bitmap_.Assign(*source);
    else
        bitmap_.SetSize(0, 0);
    UpdateIcon();
}

void TMenuItem::UpdateIcon()
{
    action_->setIcon(bitmap_.Empty() ? QIcon() : QIcon(QPixmap::fromImage(bitmap_.Image())));
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return items_[static_cast<size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item)
{
    // An item has one parent at a time; adding it again to the same parent moves it to the end.
    if (item->parent_)
        item->parent_->Remove(item);
    item->parent_ = this;
    items_.push_back(item);
    submenu_->addAction(item->action_.get());
    for (QWidget* c : containers_)
        if (c)
            c->addAction(item->action_.get());
    // The action carries the drop-down only while there are sub-items; Remove takes it off with
    // the last one, so a leaf stays a plain entry.
    action_->setMenu(submenu_.get());
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
        return;
    items_.erase(it);
    item->parent_ = nullptr;
    submenu_->removeAction(item->action_.get());
    for (QWidget* c : containers_)
        if (c)
            c->removeAction(item->action_.get());
    if (items_.empty())
        action_->setMenu(static_cast<QMenu*>(nullptr));
}

void TMenuItem::AddContainer(QWidget* container)
{
    containers_.push_back(container);
    for (TMenuItem* item : items_)
        container->addAction(item->action_.get());
}

void TMenuItem::RemoveContainer(QWidget* container)
{
    // Entries whose widget has been destroyed read as null and are dropped on the way.
    std::erase_if(containers_, [&](const QPointer<QWidget>& c) { return !c || c == container; });
    for (TMenuItem* item : items_)
        container->removeAction(item->action_.get());
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(this)) {}

void TPopupMenu::Popup(int x, int y)
{
    // OnPopup runs before the menu is shown, so a handler can still change the items.
    if (OnPopup)
        OnPopup(this);
    Items()->SubMenu()->popup(QPoint(x, y));
}

} // namespace ui
