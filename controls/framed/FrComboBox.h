#pragma once
// TFrCustomComboBox: the framed combo box. It paints its own frame and flat button over the
// system's look, takes its background colour from its state as the framed edit does
// (TFrEditFrame), completes
// typed text to the first item that begins with it (csDropDown; with AllowEdit False it refuses
// text that begins no item), searches the items as they are typed in the list style (the search
// starts again after a 1.5 s pause), can be read-only, and drops its list as wide as its widest
// item.
//
// TFrComboBox: the published box of the band types, crossover types, output tone and lock
// switch. The user's choice of another item fires OnClick and OnChange;
// ItemIndex and Items set by code fire nothing. A value box carries its value kind in Hint;
// Values pairs each item with a value text.
#include "controls/framed/FrEditFrame.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Timer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// An item that carries data is being deleted: data is what it carries.
using TFrDeleteItemEvent = std::function<void(ui::TObject* Sender, ui::TObject* Data)>;

class TFrCustomComboBox : public ui::TComboBox, public TFrEditFrame {
public:
    explicit TFrCustomComboBox(ui::TComponent* owner = nullptr);
    ~TFrCustomComboBox() override;

    bool AutoComplete() const { return autoComplete_; }
    void SetAutoComplete(bool on) { autoComplete_ = on; }
    // False: typed text must begin an item (csDropDown); pastes and cuts are refused.
    bool AllowEdit() const { return allowEdit_; }
    void SetAllowEdit(bool allow) { allowEdit_ = allow; }
    bool BeepOnInvalidKey() const { return beepOnInvalidKey_; }
    void SetBeepOnInvalidKey(bool on) { beepOnInvalidKey_ = on; }
    bool AutoDropDown() const { return autoDropDown_; }
    void SetAutoDropDown(bool on) { autoDropDown_ = on; }
    bool AutoCloseUp() const { return autoCloseUp_; }
    void SetAutoCloseUp(bool on) { autoCloseUp_ = on; }
    // False: a completion shows the item's own letters; True: the letters as typed.
    bool KeepSearchCase() const { return keepSearchCase_; }
    void SetKeepSearchCase(bool on) { keepSearchCase_ = on; }
    // Enter moves the focus on as Tab does, while the list is closed.
    bool TabOnEnter() const { return tabOnEnter_; }
    void SetTabOnEnter(bool on) { tabOnEnter_ = on; }
    // Below 1: as wide as the widest item (and the scroll bar), never narrower than the box.
    int DropDownWidth() const { return dropDownWidth_; }
    void SetDropDownWidth(int width) { dropDownWidth_ = width; }
    // Clicks, the wheel and typing change nothing; the text can still be copied.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    bool FlatButtons() const { return flatButtons_; }
    void SetFlatButtons(bool flat);
    ui::TColor FlatButtonColor() const { return flatButtonColor_; }
    void SetFlatButtonColor(ui::TColor color);
    // Cue text for an empty box; it shows only while a theme is active.
    const std::string& TextHint() const { return textHint_; }
    void SetTextHint(const std::string& text);

    virtual void ApplyTextHint(const std::string& text);
    bool GetReadOnly() const override { return readOnly_; }
    void Loaded() override;

    // The first item that begins with text (no case), or -1.
    int FindItemIndex(const std::string& text) const { return FindString(text); }
    // The item that is text exactly, or -1.
    int IndexOfItem(const std::string& text) const { return Items().IndexOf(text); }
    // Sets the text without completing it to an item.
    void SetTextNoComplete(const std::string& text);

    void CutToClipboard() override;
    void PasteFromClipboard() override;

    ui::TNotifyEvent OnMatch;       // a completion chose another item
    ui::TNotifyEvent OnNotInList;   // the focus left with a text that is no item (csDropDown)
    ui::TNotifyEvent OnSelEndOk;    // the list closed with a choice
    ui::TNotifyEvent OnSelEndCancel;  // the list closed without one
    // An item with data (Items().Objects) is deleted: by Delete, Clear or the end of the box.
    TFrDeleteItemEvent OnDeleteItem;

protected:
    void BeepIfAllowed();
    // Completes text to the first item it begins and selects the completed rest; false when no
    // item begins with it.
    bool FindMatch(const std::string& text);
    // The list style's search: the first item that begins with text becomes the chosen one.
    bool SelectMatch(const std::string& text);
    // OnDeleteItem with the data of an item being deleted.
    virtual void DoDeleteItem(ui::TObject* data);
    // Passes the item's data to DoDeleteItem, then the item carries none.
    void DeletingItem(int index) override;

    void KeyDown(uint16_t& key, ui::TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void DoEnter() override;
    void DoExit() override;
    bool MouseWheel(ui::TShiftState shift, int delta, ui::TPoint mousePos) override;
    void DropDown() override;
    void CloseUp() override;
    void SelEndOk() override;
    void SelEndCancel() override;
    void TextChanged() override;
    bool IgnoresClicks() const override { return readOnly_; }
    void EditPressed() override;
    void ColorChanged() override;
    void EnabledChanged() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Paint() override;
    // The flat button's strip, or the whole box while the frame hot-tracks; nothing while the list
    // is down or when neither can change.
    void RedrawFrameState() override;
    // The controller's flat-button colour and flat buttons besides the edit's properties.
    void UpdateFrameControllerProperty(const TFrFrameController& controller,
                                       TFrFrameControllerProperty property) override;

private:
    bool ReadOnlyRefuses(uint16_t key, ui::TShiftState shift) const;
    void EditKeyDown(uint16_t& key, ui::TShiftState shift);
    void EditChar(char32_t& key);
    void EditBackspace(char32_t& key);
    void EditTypedChar(char32_t& key);
    void ListChar(char32_t& key);
    void ListBackspace();
    void SetEditText(const std::u32string& text);
    void SyncSearchText();
    void Clicked();
    void PaintFlatButton(ui::TCanvas& canvas, const ui::TRect& button);

    std::u32string search_;  // what the user typed towards a completion
    ui::TTimer* searchTimer_ = nullptr;
    bool autoComplete_ = true;
    bool allowEdit_ = true;
    bool beepOnInvalidKey_ = true;
    bool autoDropDown_ = false;
    bool autoCloseUp_ = false;
    bool keepSearchCase_ = false;
    bool tabOnEnter_ = false;
    int dropDownWidth_ = 0;
    bool readOnly_ = false;
    bool flatButtons_ = false;
    ui::TColor flatButtonColor_ = ui::clBtnFace;
    std::string textHint_;
    bool internalText_ = false;  // the control itself is changing the text
    bool keepSearch_ = false;    // the next text change keeps the search text
    bool systemKey_ = false;     // an Alt key went down: its character is not searched
};

class TFrComboBox : public TFrCustomComboBox, public ui::IValueBox {
public:
    explicit TFrComboBox(ui::TComponent* owner = nullptr);
    ~TFrComboBox() override;

    // Item i's value is Values[i] when that is there and not empty, else the item's text. A
    // change of the list chooses the item of the current value again.
    ui::TStrings& Values() { return *values_; }
    void SetValues(const ui::TStrings& values);
    std::string GetItemValue(int index) const;
    // The chosen item's value (csDropDown: the item that is the text exactly), or the text when
    // no item is chosen.
    std::string GetValue() const;
    // Chooses the first item with that value (none: -1), unless the chosen item has it.
    void SetValue(const std::string& value);

    void Click() override;

protected:
    void Change() override;

private:
    int IndexOfValue(const std::string& value) const;
    bool ChosenHas(const std::string& value) const;
    void FollowValue();
    void Resync();
    std::unique_ptr<ui::TStrings> values_;
    std::optional<std::string> value_;  // none until a value is set
    bool resyncing_ = false;
};
