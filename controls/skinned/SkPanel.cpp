/*
 * Ties the styled panel's settings, size and stored bounds together. The constructor wires the
 * caption, status bar, background and auto-size objects to handlers that repaint, rebuild the
 * caption shade or refit the panel. SetBounds and SizeToText can call each other, stopping once
 * the size no longer changes. Loaded brings back stored bounds before the styler's settings are
 * applied, and the destructor stores the bounds when the position object asks for it.
 */
#include "controls/skinned/SkPanel.h"

#include <algorithm>
#include <chrono>

#include "controls/skinned/CaptionShades.h"
#include "controls/skinned/PictureContainer.h"
#include "controls/skinned/SkPanelStyler.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/IniStore.h"
#include "platform/ui/Redraw.h"
#include "platform/ui/Timer.h"

using namespace SkPanel;

TCustomSkPanel::TCustomSkPanel(ui::TComponent* owner)
    : ui::TCustomPanel(owner), caption_(std::make_unique<TPanelCaption>()),
      statusBar_(std::make_unique<TPanelStatusBar>()), position_(std::make_shared<TPanelPosition>()),
      autoSize_(std::make_unique<TAutoSize>([this] { SizeToText(); })), savedColor_(Color()),
      pictureCache_(std::make_unique<TMarkupPictureCache>()),
      shadeSeeds_(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()))
{
    // The handlers capture this without checking it later, which holds because the panel itself
    // owns the caption, the status bar and the background.
    caption_->OnChange = [this](ui::TObject*) { CaptionChanged(); };
    caption_->OnShadeChange = [this](ui::TObject*) { UpdateShade(); };
    caption_->OnStateChange = [this](ui::TObject*) { StateChanged(); };
    // The new position swaps the axis the bars take up, so the panel is refitted first;
    // UpdateShade then builds from the resulting Width and Height.
    caption_->OnPositionChange = [this](ui::TObject*) {
        SizeToText();
        UpdateShade();
        Invalidate();
    };
    statusBar_->OnChange = [this](ui::TObject*) { Invalidate(); };
    background_.OnChange = [this](ui::TObject*) { Invalidate(); };
}

TCustomSkPanel::~TCustomSkPanel()
{
    *alive_ = false;
    // Saving belongs in the destructor body, while the position object and the recorded sizes
    // still exist.
    if (position_->Save())
        SaveBounds();
}

void TCustomSkPanel::CaptionChanged()
{
    // AlignControls leaves room for the caption, so children must be laid out again when the
    // caption changes.
    if (ControlCount() > 0)
        Realign();
    Invalidate();
}

// Aligned children fill the panel between its caption bar and its status bar.
void TCustomSkPanel::AlignControls(ui::TControl* control, ui::TRect& rect)
{
    const bool top = caption_->Position() == cpTop;
    if (caption_->Visible()) {
        // With a caption of 20, a start of 0 moves to 18, so children overlap the caption's last
        // two pixels. A start of 20 or more stays.
        int& start = top ? rect.Top : rect.Left;
        if (start < caption_->Height())
            start = caption_->Height() - 2;
    }
    if (statusBar_->Visible()) {
        int& end = top ? rect.Bottom : rect.Right;
        // The smaller end wins: in a panel 200 high with a status bar of 18, children end at 182
        // or earlier.
        end = std::min(end, (top ? Height() : Width()) - statusBar_->Height());
    }
    ui::TCustomPanel::AlignControls(control, rect);
}

void TCustomSkPanel::TextChanged()
{
    // SizeToText may find the size unchanged and then asks for no repaint, so the new text needs
    // its own.
    Invalidate();
    SizeToText();
}

void TCustomSkPanel::SetBackground(ui::TPersistent& picture)
{
    background_.Assign(&picture);
    // Assigning an empty TSkImage clears the background without calling OnChange, so the repaint
    // is asked for here as well.
    Invalidate();
}

void TCustomSkPanel::SuspendRedraw() { ui::SetRedraw(*this, false); }

void TCustomSkPanel::ResumeRedraw()
{
    ui::SetRedraw(*this, true);
    // Painting has to be on again before this call, which shows the changes made while it was off.
    Repaint();
}

void TCustomSkPanel::UpdateShade()
{
    // Each rebuild draws a new seed from the generator that the constructor started from the
    // clock.
    BuildCaptionShade(shade_, *caption_, Width(), Height(), uint32_t(shadeSeeds_()));
}

void TCustomSkPanel::RecordFullHeight()
{
    // A collapsed or still moving panel would record its reduced size here and lose the size to
    // expand to.
    if (!collaps_ && !collapseBusy_)
        fullHeight_ = caption_->Position() == cpTop ? Height() : Width();
}

void TCustomSkPanel::SetBounds(int left, int top, int width, int height)
{
    ui::TCustomPanel::SetBounds(left, top, width, height);
    RecordFullHeight();
    if (width == lastWidth_ && height == lastHeight_)
        return;
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Invalidate();
    Invalidate();
    if (shade_.Width() != Width())
        UpdateShade();
    // The size is recorded before OnResize and SizeToText run, because both may call SetBounds
    // again; a nested call with the same size then returns early.
    lastWidth_ = width;
    lastHeight_ = height;
    if (OnResize)
        OnResize(this);
    SizeToText();
}

void TCustomSkPanel::Loaded()
{
    ui::TCustomPanel::Loaded();
    if (position_->Save())
        RestoreBounds();
    // The panel's own cursor and colour are remembered before the styler's settings can replace
    // them.
    savedCursor_ = Cursor();
    savedColor_ = Color();
    if (styler_)
        ApplySettings(styler_->Settings());
}

// ---- sizing to the text ----

TMarkupParams TCustomSkPanel::BodyParams(const ui::TRect& r)
{
    // The images, cache and container are passed as plain pointers, so the result must not be used
    // after the panel is gone. SizeToText changes some of these values for measuring.
    TMarkupParams p;
    p.Text = Text();
    p.R = r;
    p.Images = images_;
    p.HoverLink = hoverAnchor_;
    p.ShadowOffset = shadowOffset_;
    p.HoverStyle = hover_;
    p.WordWrap = !ellipsis_;
    p.URLColor = urlColor_;
    p.HoverColor = hoverColor_;
    p.HoverFontColor = hoverFontColor_;
    p.ShadowColor = shadowColor_;
    p.PictureCache = pictureCache_.get();
    p.PictureContainer = pictureContainer_;
    p.LineSpacing = lineSpacing_;
    return p;
}

void TCustomSkPanel::SizeToText()
{
    if (!autoSize_->Enabled() || Loading())
        return;
    const int bw = BevelWidth();
    // An axis that sizes itself is measured with a limit of 65535, in effect unbounded; the other
    // keeps the present size less the bevels.
    const int w = autoSize_->Width() ? 65535 : Width() - 2 * bw;
    const int h = autoSize_->Height() ? 65535 : Height() - 2 * bw;
    TMarkupParams p = BodyParams(ui::Rect(0, 0, w, h));
    p.CheckHeight = true;
    p.WordWrap = true;
    TMarkupResult out;
    ui::TCanvas& c = Canvas();
    // The text is measured in the panel's font on the shared canvas, whose own font is put back
    // afterwards.
    const ui::TFont saved = [&] { ui::TFont f; f.Assign(c.Font()); return f; }();
    c.Font().Assign(Font());
    MarkupDrawEx(c, p, out);
    c.Font().Assign(saved);
    const int extra = 2 * BorderWidth() + (borderShadow_ ? 2 : 0);
    const int tw = out.XSize + extra, th = out.YSize + extra;
    const int ch = caption_->Visible() ? caption_->Height() : 0;
    const int sb = statusBar_->Visible() ? statusBar_->Height() : 0;
    const bool top = caption_->Position() == cpTop;
    int width = Width(), height = Height();
    // The bars add to the height with a top caption and to the width with a left one. For example,
    // bevel 1, border 3, no shadow, no indents, text 100 by 40, top caption 20 and status bar 18
    // give a width of 2 + 106 = 108. The height is 20 + 46 + 18 + 2 = 86, plus 6 because both bars
    // show, so 92.
    if (autoSize_->Width())
        width = top ? 2 * bw + tw + indent_ : ch + tw + sb + 2 * bw + indent_;
    if (autoSize_->Height()) {
        height = top ? ch + th + sb + 2 * bw + topIndent_ : 2 * bw + th + topIndent_;
        if (top && ch > 0 && sb > 0)
            height += 2 * BorderWidth();
    }
    if (width != Width() || height != Height())
        SetBounds(Left(), Top(), width, height);  // records FullHeight and tells the group
    else
        TellGroup();
}

// ---- settings and copies ----

void TCustomSkPanel::ApplySettings(TSkPanelSettings& s)
{
    SetAnchorHint(s.AnchorHint());
    SetAutoHideChildren(s.AutoHideChildren());
    SetBevelInner(s.BevelInner());
    SetBevelOuter(s.BevelOuter());
    SetBevelWidth(s.BevelWidth());
    SetBorderColor(s.BorderColor());
    SetBorderShadow(s.BorderShadow());
    SetBorderStyle(s.BorderStyle());
    SetBorderWidth(s.BorderWidth());
    SetCanMove(s.CanMove());
    SetCanSize(s.CanSize());
    // Caption().Assign would overwrite the close and minimise buttons as well, so the panel's own
    // choices are kept and put back.
    const bool close = caption_->CloseButton(), minMax = caption_->MinMaxButton();
    caption_->Assign(&s.Caption());
    caption_->SetCloseButton(close);
    caption_->SetMinMaxButton(minMax);
    SetCollapsColor(s.CollapsColor());
    SetCollapsDelay(s.CollapsDelay());
    SetCollapsSteps(s.CollapsSteps());
    SetColor(s.Color());
    SetColorTo(s.ColorTo());
    SetColorMirror(s.ColorMirror());
    SetColorMirrorTo(s.ColorMirrorTo());
    SetCursor(s.Cursor());
    Font().Assign(s.Font());
    SetFixedTop(s.FixedTop());
    SetFixedLeft(s.FixedLeft());
    SetFixedHeight(s.FixedHeight());
    SetFixedWidth(s.FixedWidth());
    SetHover(s.Hover());
    SetHoverColor(s.HoverColor());
    SetHoverFontColor(s.HoverFontColor());
    SetIndent(s.Indent());
    SetShadowColor(s.ShadowColor());
    SetShadowOffset(s.ShadowOffset());
    SetShowMoveCursor(s.ShowMoveCursor());
    statusBar_->Assign(&s.StatusBar());
    SetTextVAlign(s.TextVAlign());
    SetTopIndent(s.TopIndent());
    SetURLColor(s.URLColor());
    // Some setters, such as SetHoverColor, only store their value, so a repaint is asked for at
    // the end.
    Invalidate();
}

void TCustomSkPanel::Assign(ui::TPersistent* source)
{
    auto* src = ui::As<TCustomSkPanel>(source);
    if (!src)
        throw ui::EInvalidCast();
    // Unlike ApplySettings, a copy also takes content such as the text, the background and the
    // popup menu, and the source's caption buttons. The image list and picture container are
    // handed over by pointer, so both panels refer to the same objects.
    SetAnchorHint(src->anchorHint_);
    SetAutoHideChildren(src->autoHideChildren_);
    SetBackground(src->background_);
    SetBackgroundPosition(src->backgroundPosition_);
    SetBevelInner(src->BevelInner());
    SetBevelOuter(src->BevelOuter());
    SetBevelWidth(src->BevelWidth());
    SetBorderColor(src->borderColor_);
    SetBorderShadow(src->borderShadow_);
    SetBorderStyle(src->BorderStyle());
    SetCanMove(src->canMove_);
    SetCanSize(src->canSize_);
    caption_->Assign(src->caption_.get());
    SetCollapsColor(src->collapsColor_);
    SetCollapsDelay(src->collapsDelay_);
    SetCollapsSteps(src->collapsSteps_);
    SetColor(src->Color());
    SetColorTo(src->colorTo_);
    SetColorMirror(src->colorMirror_);
    SetColorMirrorTo(src->colorMirrorTo_);
    SetCursor(src->Cursor());
    SetEnabled(src->Enabled());
    Font().Assign(src->Font());
    SetFixedTop(src->fixedTop_);
    SetFixedLeft(src->fixedLeft_);
    SetFixedHeight(src->fixedHeight_);
    SetFixedWidth(src->fixedWidth_);
    SetFreeOnClose(src->freeOnClose_);
    SetHeight(src->Height());
    SetHint(src->Hint());
    SetHover(src->hover_);
    SetHoverColor(src->hoverColor_);
    SetHoverFontColor(src->hoverFontColor_);
    SetImages(src->images_);
    SetParentColor(src->ParentColor());
    SetParentFont(src->ParentFont());
    SetPictureContainer(src->pictureContainer_);
    SetPopupMenu(src->PopupMenu());
    position_->Assign(src->position_.get());
    statusBar_->Assign(src->statusBar_.get());
    SetShadowColor(src->shadowColor_);
    SetShadowOffset(src->shadowOffset_);
    SetShowMoveCursor(src->showMoveCursor_);
    SetTabStop(src->TabStop());
    SetTag(src->Tag());
    SetText(src->Text());
    SetTextVAlign(src->textVAlign_);
    SetURLColor(src->urlColor_);
    SetVisible(src->Visible());
}

// ---- bounds store ----

namespace {

std::unique_ptr<ui::TIniStore> OpenStore(TPanelPosition& position)
{
    // Without both a key and a section there is nowhere to store, and callers must check for
    // nullptr. With clInifile the key is itself the file name; otherwise UserStoreFile derives the
    // name from it.
    if (position.Key().empty() || position.Section().empty())
        return nullptr;
    const std::string file = position.Location() == clInifile ? position.Key()
                                                             : ui::TIniStore::UserStoreFile(position.Key());
    return std::make_unique<ui::TIniStore>(file);
}

} // namespace

// Saving never fails loudly: a panel going away must not raise.
void TCustomSkPanel::SaveBounds()
{
    // The destructor calls this, and an exception leaving a destructor would end the program, so
    // every exception is swallowed.
    try {
        auto store = OpenStore(*position_);
        if (!store)
            return;
        const std::string& section = position_->Section();
        store->WriteInteger(section, "Top", Top());
        store->WriteInteger(section, "Left", Left());
        store->WriteInteger(section, "Height", Height());
        // Height alone would lose the expanded size of a collapsed panel, so both are stored.
        store->WriteInteger(section, "FullHeight", fullHeight_);
        store->WriteInteger(section, "Width", Width());
        store->WriteInteger(section, "Collaps", collaps_ ? 1 : 0);
    } catch (...) {
    }
}

void TCustomSkPanel::RestoreBounds()
{
    try {
        auto store = OpenStore(*position_);
        if (!store)
            return;
        const std::string& section = position_->Section();
        // The panel's present values serve as defaults for entries the store lacks.
        const int top = store->ReadInteger(section, "Top", Top());
        const int left = store->ReadInteger(section, "Left", Left());
        const int height = store->ReadInteger(section, "Height", Height());
        const int width = store->ReadInteger(section, "Width", Width());
        SetBounds(left, top, width, height);
        SetCollaps(store->ReadInteger(section, "Collaps", 0) != 0);
        // This comes last because SetBounds records the restored height as the full one. A panel
        // stored collapsed with Height 24 and FullHeight 200 would otherwise keep 24.
        fullHeight_ = store->ReadInteger(section, "FullHeight", Height());
    } catch (...) {
    }
}
