/*
 * Completes typed text from the items of a combo box and, in the last class, ties the chosen item
 * to a separate value. KeyDown deals with editing and navigation keys, KeyPress with characters,
 * and a key set to 0 is swallowed. Both share search_, the part the user has really typed, while
 * the completed rest is shown as the selection. The edit style goes through EditChar and
 * FindMatch, the list style through ListChar and SelectMatch. Accepted matches end in Click and
 * Change, which TFrComboBox overrides to bring its value up to date.
 */
#include "controls/framed/FrComboBox.h"

#include "controls/framed/FrPainters.h"
#include "platform/ui/Beep.h"
#include "platform/ui/InvalidateRect.h"
#include "platform/ui/PostTab.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Themes.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace {

constexpr int SearchResetMs = 1500;
constexpr int DropDownMargin = 8;
// The function keys have consecutive codes, so F4 is three after F1.
constexpr uint16_t VK_F4 = ui::VK_F1 + 3;

// Control characters lie below 32, and 127 is the delete character.
bool Printable(char32_t key)
{
    return key >= 32 && key != 127;
}

} // namespace

TFrCustomComboBox::TFrCustomComboBox(ui::TComponent* owner)
    : ui::TComboBox(owner), TFrEditFrame(static_cast<ui::TControl&>(*this))
{
    // The box runs its own search, and a second one by the system would react to the same keys.
    SwitchOffSystemTypeAhead();
    searchTimer_ = new ui::TTimer(this);
    searchTimer_->SetEnabled(false);
    searchTimer_->SetInterval(SearchResetMs);
    // A one-shot: it switches itself off and forgets the search, so that the next character starts
    // a new one. ListChar is what starts it.
    searchTimer_->OnTimer = [this](ui::TObject*) {
        searchTimer_->SetEnabled(false);
        search_.clear();
    };
}

TFrCustomComboBox::~TFrCustomComboBox()
{
    // The items still carrying data hear of their end while this class can still tell of it.
    Items().Clear();
}

void TFrCustomComboBox::DoDeleteItem(ui::TObject* data)
{
    if (OnDeleteItem)
        OnDeleteItem(this, data);
}

void TFrCustomComboBox::DeletingItem(int index)
{
    // The data is reported while the item still refers to it, then detached, so that the same
    // object is not reported a second time.
    DoDeleteItem(Items().Objects(index));
    Items().SetObjects(index, nullptr);
}

void TFrCustomComboBox::SetReadOnly(bool readOnly)
{
    if (readOnly == readOnly_)
        return;
    readOnly_ = readOnly;
    SetEditReadOnly(readOnly);
    UpdateColors();
    Invalidate();
}

void TFrCustomComboBox::SetTextHint(const std::string& text)
{
    if (text == textHint_)
        return;
    textHint_ = text;
    // During loading the hint is just stored; Loaded applies it.
    if (!Loading())
        ApplyTextHint(textHint_);
}

void TFrCustomComboBox::ApplyTextHint(const std::string& text)
{
    // Without themes the hint is kept but not shown.
    if (ui::ThemesEnabled())
        SetCueBanner(text);
}

void TFrCustomComboBox::Loaded()
{
    ui::TComboBox::Loaded();
    LoadedFrame();
    ApplyTextHint(textHint_);
}

void TFrCustomComboBox::SetFlatButtons(bool flat)
{
    if (flat == flatButtons_)
        return;
    flatButtons_ = flat;
    Invalidate();
}

void TFrCustomComboBox::SetFlatButtonColor(ui::TColor color)
{
    if (color == flatButtonColor_)
        return;
    flatButtonColor_ = color;
    Invalidate();
}

void TFrCustomComboBox::BeepIfAllowed()
{
    if (beepOnInvalidKey_)
        ui::MessageBeep();
}

void TFrCustomComboBox::SetTextNoComplete(const std::string& text)
{
    if (text == Text())
        return;
    // TextChanged tests autoComplete_, so switching it off for the call keeps the text exactly as
    // given. The former setting is restored, not simply set to true.
    const bool complete = autoComplete_;
    autoComplete_ = false;
    SetText(text);
    autoComplete_ = complete;
}

// The text set by the control itself: no completion.
void TFrCustomComboBox::SetEditText(const std::u32string& text)
{
    // Makes TextChanged return early. Otherwise the completion's own text would be taken as new
    // input and replace search_.
    internalText_ = true;
    SetText(ui::Utf32To8(text));
    internalText_ = false;
}

void TFrCustomComboBox::SyncSearchText()
{
    // Held with one element per character, so that SelStart and SelLength can index it directly,
    // which UTF-8 bytes would not allow.
    search_ = ui::Utf8To32(Text());
}

// ---- completion in the inner edit ----

bool TFrCustomComboBox::FindMatch(const std::string& text)
{
    const int before = ItemIndex();
    const int i = FindItemIndex(text);
    if (i < 0)
        return false;
    const std::u32string typed = ui::Utf8To32(text);
    // If "lo" finds "London", the text becomes "london" with keepSearchCase_ and "London" without
    // it; either way the last four characters are selected. The found item must be at least as
    // long as the typed text, as substr throws when it starts past the end.
    const std::u32string item = ui::Utf8To32(Items()[i]);
    if (keepSearchCase_) {
        SetEditText(typed + item.substr(typed.size()));
    } else {
        // The same item may already be chosen while the text has been edited. Going through -1
        // makes the second call a real change.
        SetItemIndex(-1);
        SetItemIndex(i);
    }
    Click();
    Change();
    // The selection is set after Click and Change, since code run by them can choose an item or
    // set the text and so lose it.
    SetSelStart(int(typed.size()));
    SetSelLength(int(item.size() - typed.size()));
    if (ItemIndex() != before && OnMatch)
        OnMatch(this);
    return true;
}

// A text set by code is completed as if typed.
void TFrCustomComboBox::TextChanged()
{
    ui::TComboBox::TextChanged();
    if (internalText_ || !autoComplete_ || DroppedDown() || Style() != ui::csDropDown)
        return;
    // EditChar sets the flag on Enter. It spares search_ for one text change and is then used up;
    // other changes take the whole new text as typed.
    if (keepSearch_)
        keepSearch_ = false;
    else
        SyncSearchText();
    const int i = FindItemIndex(ui::Utf32To8(search_));
    if (i < 0)
        return;
    SetItemIndex(-1);
    SetItemIndex(i);
    SetSelStart(int(search_.size()));
    // Selects what the item has beyond the search, so that the next typed character replaces it.
    SetSelLength(int(ui::Utf8To32(Items()[i]).size() - search_.size()));
}

// Keys that change nothing of a read-only box: leaving it, copying, moving the caret.
bool TFrCustomComboBox::ReadOnlyRefuses(uint16_t key, ui::TShiftState shift) const
{
    if (key == ui::VK_TAB || key == ui::VK_SHIFT || key == ui::VK_CONTROL || key == ui::VK_MENU)
        return false;
    // Alt+F4 must still close the window; other Alt keys, such as Alt+Down for the list, are
    // refused.
    if (shift & ui::ssAlt)
        return key != VK_F4;
    if ((shift & ui::ssCtrl) && (key == 'C' || key == ui::VK_INSERT))
        return false;
    // In the list style these keys would choose another item, so they pass just where there is a
    // caret to move.
    const bool caret = key == ui::VK_LEFT || key == ui::VK_RIGHT || key == ui::VK_HOME || key == ui::VK_END;
    return !(caret && Style() == ui::csDropDown);
}

void TFrCustomComboBox::KeyDown(uint16_t& key, ui::TShiftState shift)
{
    if (readOnly_ && ReadOnlyRefuses(key, shift)) {
        key = 0;
        return;
    }
    if (Style() == ui::csDropDownList) {
        switch (key) {
        case ui::VK_ESCAPE:
        case ui::VK_PRIOR:
        case ui::VK_NEXT:
        case ui::VK_END:
        case ui::VK_HOME:
        case ui::VK_LEFT:
        case ui::VK_UP:
        case ui::VK_RIGHT:
        // These keys choose an item by themselves or end the search, so the next character begins
        // afresh.
        case ui::VK_DOWN: search_.clear(); break;
        default: break;
        }
    } else if (autoComplete_) {
        EditKeyDown(key, shift);
    }
    // EditKeyDown may have handled the key and set it to 0; the base class must not act on it
    // again.
    if (key != 0)
        ui::TComboBox::KeyDown(key, shift);
}

void TFrCustomComboBox::EditKeyDown(uint16_t& key, ui::TShiftState shift)
{
    // Kept for EditChar, which has to leave alone the character that follows an Alt combination.
    systemKey_ = (shift & ui::ssAlt) != 0;
    if (systemKey_)
        return;
    const bool ctrl = (shift & ui::ssCtrl) != 0;
    const bool shifted = (shift & ui::ssShift) != 0;
    const bool paste = (ctrl && key == 'V') || (shifted && key == ui::VK_INSERT);
    const bool cut = (ctrl && key == 'X') || (shifted && key == ui::VK_DELETE);
    if (paste || cut) {
        // The key is dropped even when the called method refuses, so the base class cannot paste
        // or cut behind the checks for AllowEdit and read-only.
        key = 0;
        if (paste)
            PasteFromClipboard();
        else
            CutToClipboard();
        return;
    }
    switch (key) {
    case ui::VK_INSERT:
        if (!allowEdit_)
            key = 0;
        break;
    case ui::VK_DELETE: {
        // Without AllowEdit the text stays an item: nothing is deleted.
        if (!allowEdit_) {
            key = 0;
            break;
        }
        // Repeats on search_ the deletion that the edit will do itself. With "lo" typed and "ndon"
        // selected the caret is at 2, past the search, and search_ stays "lo". With no selection
        // one character goes, hence the minimum of 1.
        const size_t at = size_t(SelStart());
        if (at < search_.size())
            search_.erase(at, size_t(std::max(SelLength(), 1)));
        break;
    }
    // Keys that move through the list make the typed text meaningless, whereas caret keys accept
    // the completed text, so all of it counts as typed.
    case ui::VK_DOWN:
    case ui::VK_PRIOR:
    case ui::VK_NEXT:
    case ui::VK_UP:
    case VK_F4: search_.clear(); break;
    case ui::VK_END:
    case ui::VK_HOME:
    case ui::VK_LEFT:
    case ui::VK_RIGHT: SyncSearchText(); break;
    default: break;
    }
}

void TFrCustomComboBox::EditPressed()
{
    if (Style() == ui::csDropDown)
        SyncSearchText();
}

void TFrCustomComboBox::PasteFromClipboard()
{
    if (!allowEdit_ || readOnly_)
        return;
    ui::TComboBox::PasteFromClipboard();
    // The base class has changed the text, so search_ is read back before the completion is looked
    // up.
    SyncSearchText();
    FindMatch(ui::Utf32To8(search_));
}

// The text is cut first, so that the search starts from what is left.
void TFrCustomComboBox::CutToClipboard()
{
    if (!allowEdit_ || readOnly_)
        return;
    ui::TComboBox::CutToClipboard();
    SyncSearchText();
    FindMatch(ui::Utf32To8(search_));
}

void TFrCustomComboBox::KeyPress(char32_t& key)
{
    // With the list down, Enter is left to the list.
    if (tabOnEnter_ && key == U'\r' && !DroppedDown()) {
        // The focus moves on as if Tab had been pressed; the Enter goes nowhere.
        key = 0;
        ui::PostTab(*this);
        return;
    }
    // A selection would be replaced by the character, so the limit applies just without one. With
    // MaxLength 5 and five characters, a sixth is refused. The length is counted in characters,
    // not in UTF-8 bytes.
    if (Style() == ui::csDropDown && MaxLength() >= 1 && Printable(key) && SelLength() == 0
        && int(ui::Utf8To32(Text()).size()) >= MaxLength()) {
        BeepIfAllowed();
        key = 0;
        return;
    }
    ui::TComboBox::KeyPress(key);
    // Tab closes the list, Backspace and Escape (27) leave it as it is, and other characters open
    // it.
    if (key != 0 && autoDropDown_) {
        if (key == U'\t')
            SetDroppedDown(false);
        else if (key != U'\b' && key != 27)
            SetDroppedDown(true);
    }
    if (key == 0)
        return;
    if (readOnly_) {
        if (key != 3)  // Ctrl+C copies
            key = 0;
        return;
    }
    if (Style() == ui::csDropDownList)
        ListChar(key);
    else if (autoComplete_)
        EditChar(key);
}

void TFrCustomComboBox::EditChar(char32_t& key)
{
    // The flag is good for one character and is cleared here, so that ordinary typing is searched
    // again.
    if (systemKey_) {
        systemKey_ = false;
        return;
    }
    switch (key) {
    case U'\b': EditBackspace(key); break;
    case U'\r': keepSearch_ = true; break;
    case 27:
        search_.clear();
        key = 0;
        break;
    default:
        if (Printable(key))
            EditTypedChar(key);
        break;
    }
}

void TFrCustomComboBox::EditBackspace(char32_t& key)
{
    // Nothing typed is left to shorten. With AllowEdit the key goes on to the edit, which deletes
    // as usual.
    if (search_.empty()) {
        BeepIfAllowed();
        // Without AllowEdit the text stays an item: the key deletes nothing.
        if (!allowEdit_)
            key = 0;
        return;
    }
    std::u32string search = search_;
    const size_t at = size_t(SelStart());
    const size_t length = size_t(SelLength());
    // The caret stands at the end of the typed part, before the completed rest. With "lon" typed
    // and "don" selected the search becomes "lo", and FindMatch then selects "ndon". The edit on
    // its own would delete just the selection and leave "lon".
    if (at >= search.size())
        search.pop_back();
    else if (allowEdit_ && length > 0)
        search.erase(at, length);
    else if (allowEdit_ && at > 0)
        search.erase(at - 1, 1);
    // Without AllowEdit the item stays: an empty text would be no item at all.
    if (search.empty() && !allowEdit_) {
        search_.clear();
        key = 0;
        return;
    }
    Change();
    if (search.empty()) {
        // With nothing left to search for, no item stays chosen. With keepSearchCase_ the text was
        // set apart from the item, so it is emptied explicitly.
        search_.clear();
        SetItemIndex(-1);
        if (keepSearchCase_)
            SetEditText({});
        Click();
        Change();
        return;
    }
    search_ = search;
    // On a match the text is already complete and the key is swallowed. Without one the edit
    // carries out the deletion itself, and search_ has been shortened to suit.
    if (FindMatch(ui::Utf32To8(search)))
        key = 0;
}

void TFrCustomComboBox::EditTypedChar(char32_t& key)
{
    std::u32string search = search_;
    // Both bounds are needed: the caret may lie beyond the typed part, and the selection usually
    // covers the completed rest, which search_ does not contain. With "lo" typed and "ndon"
    // selected, "n" erases nothing and gives "lon".
    const size_t at = std::min(size_t(SelStart()), search.size());
    search.erase(at, std::min(size_t(SelLength()), search.size() - at));
    const std::u32string before = search;
    search.insert(at, 1, key);
    if (FindMatch(ui::Utf32To8(search))) {
        search_ = search;
        key = 0;
        return;
    }
    if (allowEdit_) {
        // Typed as it is: the completed rest goes, the character follows what was typed.
        SetEditText(before);
        // The key is left set, so the edit inserts the character here itself. After "lo" completed
        // to "London", an "x" without a match puts back "lo" with the caret at 2, and the edit
        // makes it "lox".
        SetSelStart(int(at));
        search_ = search;
        return;
    }
    // The character is refused and search_ is left as it was, so typing goes on from the last
    // match.
    BeepIfAllowed();
    key = 0;
}

// ---- the list style's search ----

bool TFrCustomComboBox::SelectMatch(const std::string& text)
{
    const int i = FindItemIndex(text);
    if (i < 0) {
        BeepIfAllowed();
        return false;
    }
    // The item is chosen before Click and Change, so handlers see the new choice.
    SetItemIndex(i);
    search_ = ui::Utf8To32(text);
    Click();
    Change();
    return true;
}

void TFrCustomComboBox::ListChar(char32_t& key)
{
    if (key == U'\b') {
        ListBackspace();
        key = 0;
        return;
    }
    if (!Printable(key))
        return;
    search_ += key;
    SelectMatch(ui::Utf32To8(search_));
    // Off and on again restarts the interval with each character. "l" and "o" typed quickly look
    // for "lo"; after a pause longer than SearchResetMs the "o" is looked up alone.
    searchTimer_->SetEnabled(false);
    searchTimer_->SetEnabled(true);
    key = 0;
}

void TFrCustomComboBox::ListBackspace()
{
    if (search_.empty()) {
        BeepIfAllowed();
        return;
    }
    search_.pop_back();
    if (!search_.empty()) {
        // The shorter text is searched anew, so the choice may move back to an earlier item.
        SelectMatch(ui::Utf32To8(search_));
        return;
    }
    // An empty list has no first item to go back to.
    if (Items().Count() == 0)
        return;
    SetItemIndex(0);
    Click();
    Change();
}

// ---- focus, wheel, list ----

void TFrCustomComboBox::DoEnter()
{
    ui::TComboBox::DoEnter();
    // The first argument tells the mouse (true) from the focus (false), the second whether it has
    // come or gone. MouseEnter and MouseLeave use the same call.
    UpdateFrame(false, true);
}

void TFrCustomComboBox::DoExit()
{
    ui::TComboBox::DoExit();
    UpdateFrame(false, false);
    search_.clear();
    // Reported for a text that is neither empty nor an item, and just in the edit style, where
    // such a text can be typed.
    if (Style() == ui::csDropDown && !Text().empty() && IndexOfItem(Text()) < 0 && OnNotInList)
        OnNotInList(this);
}

bool TFrCustomComboBox::MouseWheel(ui::TShiftState shift, int delta, ui::TPoint mousePos)
{
    if (ui::TWinControl::MouseWheel(shift, delta, mousePos))
        return true;
    // Neither focused nor open, the box leaves the wheel unhandled, so that moving over it does
    // not change its choice.
    if (!Focused() && !DroppedDown())
        return false;
    if (readOnly_ || delta == 0)
        return true;
    if (DroppedDown()) {
        const int lines = ui::WheelScrollLines();
        // A negative delta scrolls down. From top index 2 with three lines a step, scrolling up
        // gives -1, which is raised to 0.
        SetTopIndex(std::max(TopIndex() + (delta < 0 ? lines : -lines), 0));
        return true;
    }
    const int count = Items().Count();
    // An empty list has nothing to step to.
    if (count == 0)
        return true;
    const int index = ItemIndex();
    // With no choice the index is -1, so a step down takes item 0. At the last item nothing
    // happens and no event is raised.
    if (delta < 0 && index < count - 1) {
        SetItemIndex(index + 1);
        Clicked();
    } else if (delta > 0 && index > 0) {
        SetItemIndex(index - 1);
        Clicked();
    } else if (delta > 0) {
        SetItemIndex(0);
    }
    return true;
}

void TFrCustomComboBox::Clicked()
{
    Click();
    Change();
}

void TFrCustomComboBox::DropDown()
{
    ui::TComboBox::DropDown();
    // A set width wins over measuring the items.
    if (dropDownWidth_ >= 1) {
        SetDroppedWidth(dropDownWidth_);
        return;
    }
    // The texts are measured with the canvas font, so it must be the control's font first.
    Canvas().Font().Assign(Font());
    int width = 0;
    for (int i = 0; i < Items().Count(); ++i)
        width = std::max(width, Canvas().TextWidth(Items()[i]));
    if (Items().Count() > DropDownCount())
        width += ui::VerticalScrollBarWidth();
    // If the widest text takes 120 pixels and the scroll bar 17, the list gets 145 with the
    // margin, but not less than the box itself.
    SetDroppedWidth(std::max(width + DropDownMargin, Width()));
}

void TFrCustomComboBox::CloseUp()
{
    ui::TComboBox::CloseUp();
    Invalidate();
}

void TFrCustomComboBox::ColorChanged()
{
    ui::TComboBox::ColorChanged();
    TrackColor();
}

void TFrCustomComboBox::EnabledChanged()
{
    ui::TComboBox::EnabledChanged();
    UpdateColors();
}

void TFrCustomComboBox::MouseEnter()
{
    ui::TComboBox::MouseEnter();
    UpdateFrame(true, true);
}

void TFrCustomComboBox::MouseLeave()
{
    ui::TComboBox::MouseLeave();
    UpdateFrame(true, false);
}

void TFrCustomComboBox::RedrawFrameState()
{
    // While the list is down the look stays as it is; CloseUp repaints the box afterwards.
    if (DroppedDown() || !((flatButtons_ && !ui::ThemesEnabled()) || FrameHotTrack()))
        return;
    if (FrameHotTrack()) {
        Invalidate();
        return;
    }
    // Without a hot-track frame just the flat button changes, so the strip from its left edge to
    // the right side is enough.
    const ui::TRect button = ButtonRect();
    ui::InvalidateRect(this, ui::Rect(button.Left, 0, Width(), Height()));
}

void TFrCustomComboBox::UpdateFrameControllerProperty(const TFrFrameController& controller,
                                                      TFrFrameControllerProperty property)
{
    switch (property) {
    case fcpFlatButtonColor: SetFlatButtonColor(controller.FlatButtonColor()); break;
    case fcpFlatButtons: SetFlatButtons(controller.FlatButtons()); break;
    // Colours, frame and the other properties are handled by the edit frame.
    default: TFrEditFrame::UpdateFrameControllerProperty(controller, property); break;
    }
}

// ---- painting, over the system's look ----

void TFrCustomComboBox::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TRect button = ButtonRect();
    // A read-only box offers no list, so its button is painted over with the box's colour.
    if (readOnly_) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(button);
    } else if (flatButtons_ && !ui::ThemesEnabled()) {
        PaintFlatButton(canvas, button);
    }
    // Drawn last, so that the frame lies over the button area just filled.
    PaintFrame(canvas, Width(), Height(), false);
}

// While focused or under the mouse: a one-pixel bevel (sunk while the list is down) filled with
// FlatButtonColor; otherwise the box's colour. The arrow on both.
void TFrCustomComboBox::PaintFlatButton(ui::TCanvas& canvas, const ui::TRect& button)
{
    ui::TRect arrow = button;
    if (HasFocusFlag() || MouseOverFlag()) {
        const TFrameStyle bevel = DroppedDown() ? fsStatus : fsPopup;
        const ui::TRect inside = flatButtonColor_ == ui::clBtnFace
                                     ? DrawStyledBorder(canvas, button, bevel)
                                     : DrawColorBorder(canvas, button, flatButtonColor_, AllSides, bevel);
        canvas.Brush().SetColor(flatButtonColor_);
        canvas.FillRect(inside);
        // The arrow moves one pixel right and down along with the sunk bevel.
        if (DroppedDown())
            arrow = ui::Rect(button.Left + 1, button.Top + 1, button.Right + 1, button.Bottom + 1);
    } else {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(button);
    }
    DrawDropDownArrow(canvas, arrow, 0, Enabled());
}

void TFrCustomComboBox::SelEndOk()
{
    if (OnSelEndOk)
        OnSelEndOk(this);
}

void TFrCustomComboBox::SelEndCancel()
{
    if (OnSelEndCancel)
        OnSelEndCancel(this);
}

// ---- TFrComboBox ----

namespace {

// A string list that reports every change.
class NotifyingList : public ui::TStringList {
public:
    explicit NotifyingList(std::function<void()> changed) : changed_(std::move(changed)) {}
    void Clear() override
    {
        ui::TStringList::Clear();
        // The report comes after the base class has done its work, here and in the overrides
        // below, so the callback reads the changed list.
        changed_();
    }

protected:
    void Put(int index, const std::string& s) override
    {
        ui::TStringList::Put(index, s);
        changed_();
    }
    void InsertItem(int index, const std::string& s) override
    {
        ui::TStringList::InsertItem(index, s);
        changed_();
    }
    void DeleteItem(int index) override
    {
        ui::TStringList::DeleteItem(index);
        changed_();
    }

private:
    std::function<void()> changed_;
};

} // namespace

TFrComboBox::TFrComboBox(ui::TComponent* owner)
    : TFrCustomComboBox(owner), values_(std::make_unique<NotifyingList>([this] { Resync(); }))
{
}

TFrComboBox::~TFrComboBox() = default;

void TFrComboBox::SetValues(const ui::TStrings& values)
{
    values_->Assign(values);
}

std::string TFrComboBox::GetItemValue(int index) const
{
    // The values may be fewer than the items, and an empty one counts as missing; the item's text
    // then serves as its value. With items "Red", "Green" and the single value "1", index 0 gives
    // "1" and index 1 gives "Green". The index must be valid for Items.
    const std::string value = index < values_->Count() ? values_->Strings(index) : std::string();
    return value.empty() ? Items()[index] : value;
}

std::string TFrComboBox::GetValue() const
{
    // In the edit style the text decides, not ItemIndex, because what was typed may differ from
    // the chosen item. A text that is no item is its own value.
    const int index = Style() == ui::csDropDown ? (Text().empty() ? -1 : IndexOfItem(Text())) : ItemIndex();
    return index >= 0 ? GetItemValue(index) : Text();
}

int TFrComboBox::IndexOfValue(const std::string& value) const
{
    for (int i = 0; i < Items().Count(); ++i)
        if (GetItemValue(i) == value)
            return i;
    return -1;
}

bool TFrComboBox::ChosenHas(const std::string& value) const
{
    // Several items may share a value. This test lets the chosen one stay, where IndexOfValue
    // would jump to the first of them.
    return ItemIndex() >= 0 && GetItemValue(ItemIndex()) == value;
}

void TFrComboBox::SetValue(const std::string& value)
{
    // Resync passes the stored value again, so the test for no change must not stop it.
    if (value_ == value && !resyncing_)
        return;
    if (!ChosenHas(value))
        SetItemIndex(IndexOfValue(value));
    // Stored even when no item has it. The choice is then empty, and Resync can find the item once
    // the values list supplies it.
    value_ = value;
}

// After the user's change the item of the new value is chosen; a text that is no item stays, as
// choosing no item would wipe out what is being typed.
void TFrComboBox::FollowValue()
{
    const std::string value = GetValue();
    // Click and Change often come in pairs; the second finds the value already taken over and
    // stops here.
    if (value_ == value)
        return;
    const int index = IndexOfValue(value);
    if (index >= 0 && !ChosenHas(value))
        SetItemIndex(index);
    value_ = value;
}

void TFrComboBox::Resync()
{
    if (!value_)
        return;
    // The values have changed under an unchanged value, so its item has to be looked up again.
    resyncing_ = true;
    SetValue(*value_);
    resyncing_ = false;
}

void TFrComboBox::Change()
{
    TFrCustomComboBox::Change();
    FollowValue();
}

void TFrComboBox::Click()
{
    TFrCustomComboBox::Click();
    FollowValue();
}
