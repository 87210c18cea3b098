#pragma once
// Menus: TMenuItem (Caption, Hint as data, Tag, Enabled, Visible, Checked, a bitmap mark, OnClick,
// sub-items), TMainMenu (a form's menu bar) and TPopupMenu. An item destroys its sub-items.
#include "platform/ui/Bitmap.h"
#include "platform/ui/Component.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace ui {

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner = nullptr);
    ~TMenuItem() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Setting Checked by code fires nothing.
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // The picture beside the caption. SetBitmap copies it; nullptr removes it.
    bool HasBitmap() const { return !bitmap_.Empty(); }
    TBitmap& Bitmap() { return bitmap_; }
    void SetBitmap(TBitmap* source);

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;  // nullptr outside the range
    TMenuItem* Parent() const { return parent_; }
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);

    TNotifyEvent OnClick;
    // What choosing the item does.
    virtual void Click();

    QAction* Action() const { return action_.get(); }  // platform code only
    // Menu bars that show this item's sub-items besides its own drop-down (platform code only).
    void AddContainer(QWidget* container);
    void RemoveContainer(QWidget* container);
    QMenu* SubMenu() const { return submenu_.get(); }

protected:
    // The action and the drop-down carry the item's name as their object name.
    void NameChanged() override;

private:
    void UpdateIcon();
    std::unique_ptr<QMenu> submenu_;
    std::unique_ptr<QAction> action_;
    std::vector<TMenuItem*> items_;
    std::vector<QPointer<QWidget>> containers_;
    TMenuItem* parent_ = nullptr;
    std::string caption_;
    std::string hint_;
    TBitmap bitmap_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
};

class TMenu : public TComponent {
public:
    TMenuItem* Items() const { return items_; }

protected:
    explicit TMenu(TComponent* owner);

private:
    TMenuItem* items_;  // owned as a component
};

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* owner = nullptr) : TMenu(owner) {}
    // Used by TForm::SetMenu (platform code only).
    void AddTo(QWidget* menuBar) { Items()->AddContainer(menuBar); }
    void RemoveFrom(QWidget* menuBar) { Items()->RemoveContainer(menuBar); }
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* owner = nullptr) : TMenu(owner) {}
    // Opens the menu at screen point (x, y); the chosen item's OnClick runs after it closes.
    void Popup(int x, int y);
    // The control the menu was opened for (set by controls that open it).
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* c) { popupComponent_ = c; }
    TNotifyEvent OnPopup;

private:
    TComponent* popupComponent_ = nullptr;
};

} // namespace ui
