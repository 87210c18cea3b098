#pragma once
// TComboBox: a drop-down list (csDropDownList) or an edit with a drop-down (csDropDown).
// The user's choice of another item fires OnClick and OnChange; the item already shown chosen
// again changes nothing. ItemIndex and Items changed by code fire nothing. The mouse wheel changes the item only
// while the box has the focus, and then as the user's choice.
//
// The box has the system's classic look, drawn here: a sunken two-pixel edge, the field in Color
// and a raised button of the vertical scroll bar's width at the right, pushed while the list is
// down. A class that paints more does it in Paint, on Canvas, after the classic look.
//
// Keys reach KeyDown and KeyPress before the box's own handling; a key set to 0 there never
// reaches it. The system's own handling moves through the items with the arrow keys, drops the
// list with F4, Alt+Down or Alt+Up (not Space; the same keys and Enter close it on the item it
// highlights, none while nothing is chosen) and, unless a class switches it off, searches the
// items as characters are typed.
//
// The inner edit of csDropDown: positions and lengths count characters. Typing that changes the
// text leaves no item chosen (ItemIndex -1), as the system's box does.
#include "platform/ui/Controls.h"
#include "platform/ui/Strings.h"

#include <memory>

namespace ui {

enum TComboBoxStyle { csDropDown, csDropDownList };

class ComboWidget;

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner = nullptr);
    ~TComboBox() override;

    TStrings& Items() { return *items_; }
    const TStrings& Items() const { return *items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);  // -1 selects nothing; out of range selects nothing
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    int DropDownCount() const;
    void SetDropDownCount(int count);

    // The first item (no case) that begins with text, or -1.
    int FindString(const std::string& text) const;

    // The inner edit (csDropDown; the list style has none: 0 and nothing).
    int SelStart() const;
    int SelLength() const;
    std::string SelText() const;
    void SetSelStart(int pos);      // the caret to pos, nothing selected
    void SetSelLength(int length);  // selects length characters from SelStart
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);  // 0: no limit; holds typing and pasting back
    void SetEditReadOnly(bool readOnly);
    // Grey text the empty edit shows.
    void SetCueBanner(const std::string& text);
    void CopyToClipboard();
    virtual void CutToClipboard();
    virtual void PasteFromClipboard();

    // The list.
    bool DroppedDown() const { return droppedDown_; }
    void SetDroppedDown(bool down);
    // The width the list drops down with; the list is never narrower than the box.
    int DroppedWidth() const { return droppedWidth_; }
    void SetDroppedWidth(int width);
    // The first item the dropped list shows.
    int TopIndex() const;
    void SetTopIndex(int index);

    TCanvas& Canvas() { return *canvas_; }

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

protected:
    std::string GetText() const override;
    void TextChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    bool ClicksNatively() const override { return true; }
    // The arrows choose an item.
    bool UsesKey(uint16_t key) const override { return IsArrowKey(key); }
    bool MouseWheel(TShiftState shift, int delta, TPoint mousePos) override;
    // The edit's menu, as a right click on the edit opens it.
    void MenuKey(TPoint at) override;
    bool PaintWidget() override;
    virtual void Change();
    // The list is about to drop down (OnDropDown); it drops with DroppedWidth set afterwards.
    virtual void DropDown();
    // The list closed (OnCloseUp), after SelEndOk or SelEndCancel.
    virtual void CloseUp();
    // The list closed with the user's choice of an item (after its OnClick and OnChange), or
    // without one.
    virtual void SelEndOk() {}
    virtual void SelEndCancel() {}
    // Drawn after the classic look.
    virtual void Paint() {}
    // True: presses and double clicks of the left button are ignored (the list stays up).
    virtual bool IgnoresClicks() const { return false; }
    // A left press in the inner edit, before the caret moves.
    virtual void EditPressed() {}
    // The item at index, which carries data (Items().Objects), is about to be removed by Delete or
    // Clear: the class lets go of what the data holds. A class whose items may still carry data
    // when it is destroyed clears its items in its own destructor.
    virtual void DeletingItem(int index) { (void)index; }
    // Typed characters search no item from here on: the class does its own search.
    void SwitchOffSystemTypeAhead();

    // The button at the right edge, (Width - scroll-bar width - 2, 2, Width - 2, Height - 2).
    TRect ButtonRect() const;

private:
    friend class ComboWidget;
    friend class ComboItems;
    ComboWidget* Box() const;
    // The list, a key or the wheel chose an item; changed: another one than before.
    void Chosen(bool changed);
    void ListShown();
    void ListHidden();
    void SettleClose();
    void EditTyped();
    // The inner edit's menu at screen point at, with the focus: a right click on the edit opens it
    // unless the box has a PopupMenu.
    void EditMenu(TPoint at);
    int EditRoom() const;  // characters the edit can still take
    void PaintClassic();
    void PaintItemText();
    std::unique_ptr<TStrings> items_;
    std::unique_ptr<TCanvas> canvas_;
    TComboBoxStyle style_ = csDropDown;
    int maxLength_ = 0;
    bool editReadOnly_ = false;
    int droppedWidth_ = 0;
    bool droppedDown_ = false;
    bool closing_ = false;  // the list closed; SelEndOk or SelEndCancel still to come
    bool indexChanged_ = false;  // the user's choice moved the index
};

} // namespace ui
