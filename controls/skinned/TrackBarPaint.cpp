// The track bar's painting: background, groove with its completed part, ticks, label, thumb, end
// buttons, rating cells and the focus frame. Qt composes the bar over its parent and buffers each
// paint, so the parent shows through without copying it.
#include "controls/skinned/CustomTrackBar.h"

#include "controls/skinned/TrackBarDrawing.h"

#include <algorithm>

using namespace SkTrackBar;

namespace {

// Below this many values every value gets its tick; above it one value per pixel of the track.
constexpr int64_t MaxTickValues = 10000;

bool IsSet(ui::TColor c)
{
    return c != ui::clNone;
}

} // namespace

void TCustomTrackBar::Paint()
{
    DrawBackground();
    if (IsRatingMode()) {
        DrawRatingCells();
        return;
    }
    DrawTrackLabel();
    DrawSlider();
    DrawTicks();
    DrawThumb();
    DrawButtons();
    if (Focused() && showFocus_)
        DrawFocusLines();
}

// The picture unscaled at (x, y) with its transparency, inside clip.
void TCustomTrackBar::DrawPicture(TSkPicture& picture, int x, int y, const ui::TRect& clip)
{
    ui::TCanvas& canvas = Canvas();
    canvas.IntersectClipRect(clip);
    picture.Draw(canvas, ui::Bounds(x, y, picture.Width(), picture.Height()));
    canvas.ClearClip();
}

void TCustomTrackBar::DrawBackground()
{
    ui::TCanvas& canvas = Canvas();
    const bool enabled = Enabled();
    TSkPicture& picture = enabled || backGroundDisabled_.Empty() ? backGround_ : backGroundDisabled_;
    const ui::TColor from = enabled ? Color() : colorDisabled_;
    const ui::TColor to = enabled ? colorTo_ : colorDisabledTo_;
    const ui::TColor frame = enabled ? borderColor_ : borderColorDisabled_;
    const ui::TRect client = ClientRect();
    if (picture.Empty()) {
        if (!transparent_ && IsSet(from) && IsSet(to)) {
            FillGradient(canvas, from, to, direction_, client, 80);
        } else if (!transparent_ && (IsSet(from) || IsSet(to))) {
            canvas.Brush().SetColor(IsSet(from) ? from : to);
            canvas.FillRect(client);
        }
    } else if (backGroundStretched_) {
        picture.Draw(canvas, client);
    } else {
        DrawPicture(picture, 0, 0, client);
    }
    if (IsSet(frame) && BorderWidth >= 1) {
        canvas.Pen().SetStyle(ui::psSolid);
        canvas.Pen().SetWidth(BorderWidth);
        canvas.Pen().SetColor(frame);
        canvas.Brush().SetStyle(ui::bsClear);
        canvas.Rectangle(client);
    }
}

void TCustomTrackBar::DrawSlider()
{
    TTrackBarSlider& s = Slider();
    if (IsRatingMode() || s.Size() < 1 || !s.Visible())
        return;
    ui::TCanvas& canvas = Canvas();
    const bool enabled = Enabled();
    TSkPicture& picture = enabled || s.PictureDisabled().Empty() ? s.Picture() : s.PictureDisabled();
    TSkPicture& completedPicture = enabled ? s.PictureCompleted() : s.PictureCompletedDisabled();
    const ui::TColor frame = enabled ? s.BorderColor() : s.BorderColorDisabled();
    const ui::TColor from = enabled ? s.Color() : s.ColorDisabled();
    const ui::TColor to = enabled ? s.ColorTo() : s.ColorDisabledTo();
    const ui::TColor completedFrom = enabled ? s.ColorCompleted() : s.ColorCompletedDisabled();
    const ui::TColor completedTo = enabled ? s.ColorCompletedTo() : s.ColorCompletedDisabledTo();

    // The completed part runs from the minimum end to the thumb's centre, the rest beyond it.
    const ui::TRect r = GetSliderRect();
    const bool hasCompleted = IsSet(completedFrom) || !completedPicture.Empty();
    ui::TRect completed{}, rest = r;
    if (hasCompleted && position_ == max_) {
        completed = r;
        rest = {};
    } else if (hasCompleted && position_ != min_) {
        const ui::TRect thumb = GetThumbRect();
        const int m = (Vertical() ? thumb.Top : thumb.Left) + thumb_.Width() / 2;
        completed = Vertical() ? ui::Rect(r.Left, m, r.Right, r.Bottom) : ui::Rect(r.Left, r.Top, m, r.Bottom);
        rest = Vertical() ? ui::Rect(r.Left, r.Top, r.Right, m + 1) : ui::Rect(m - 1, r.Top, r.Right, r.Bottom);
    }

    const bool roundClip = s.Rounded() && picture.Empty();
    if (roundClip)
        canvas.IntersectClipRoundRect(r, 7, 7);
    if (picture.Empty()) {
        if (IsSet(completedFrom) && !completed.IsEmpty()) {
            if (IsSet(completedTo)) {
                FillGradient(canvas, completedFrom, completedTo, s.Direction(), completed, s.GradientSteps());
            } else {
                canvas.Brush().SetColor(completedFrom);
                canvas.FillRect(completed);
            }
        }
        if (IsSet(from) && IsSet(to)) {
            FillGradient(canvas, from, to, s.Direction(), rest, s.GradientSteps());
        } else if (IsSet(from) || IsSet(to)) {
            canvas.Brush().SetColor(IsSet(from) ? from : to);
            canvas.FillRect(rest);
        }
    } else {
        const struct {
            TSkPicture& picture;
            ui::TRect part;
        } layers[] = {{completedPicture, completed}, {picture, rest}};
        for (const auto& layer : layers) {
            if (layer.picture.Empty() || layer.part.IsEmpty())
                continue;
            if (s.PictureStretched())
                layer.picture.Draw(canvas, layer.part);
            else
                DrawPicture(layer.picture, r.Left, r.Top, layer.part);
        }
    }
    if (roundClip)
        canvas.ClearClip();

    if (!IsSet(frame))
        return;
    canvas.Pen().SetStyle(ui::psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Brush().SetStyle(ui::bsClear);
    if (s.Rounded()) {
        canvas.Pen().SetColor(frame);
        canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 7, 7);
        if (s.Border3D()) {
            canvas.Pen().SetColor(ui::clWhite);
            canvas.RoundRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1, 7, 7);
        }
    } else if (s.Border3D()) {
        Draw3DFrame(canvas, r, false, frame, BlendColor(frame, ui::clWhite, 10));
    } else {
        canvas.Pen().SetColor(frame);
        canvas.Rectangle(r);
    }
}

void TCustomTrackBar::DrawThumb()
{
    DrawTrackBar(GetThumbRect(), position_, thumbDown_, thumbHot_);
}

void TCustomTrackBar::DrawTrackBar(const ui::TRect& r, int position, bool down, bool hot)
{
    if (IsRatingMode() || thumb_.Size() < 1)
        return;
    if (!thumb_.ShowAtMinMax() && (position == min_ || position == max_))
        return;
    TSkPicture* picture = &thumb_.Picture();
    TFaceColors colours = thumb_.Normal();
    if (down) {
        if (!thumb_.PictureDown().Empty())
            picture = &thumb_.PictureDown();
        colours = thumb_.Down();
    } else if (hot) {
        if (!thumb_.PictureHot().Empty())
            picture = &thumb_.PictureHot();
        colours = thumb_.Hot();
    }
    if (!Enabled()) {
        if (!thumb_.PictureDisabled().Empty())
            picture = &thumb_.PictureDisabled();
        colours = thumb_.Disabled();
    }
    if (!picture->Empty()) {
        DrawPicture(*picture, r.Left, r.Top, ClientRect());
        return;
    }
    DrawThumbShape(r, colours);
}

// Which way a pointed thumb points: toward the only ticks, else by ThumbPointer (1 bottom/right,
// -1 top/left, 0 nowhere).
int TCustomTrackBar::PointerSide() const
{
    const bool ticks = tickMark_.Style() != tsNone;
    if (ticks && tickMark_.Position() == tmBottomRight)
        return 1;
    if (ticks && tickMark_.Position() == tmTopLeft)
        return -1;
    return thumb_.ThumbPointer() == tpRight ? 1 : thumb_.ThumbPointer() == tpLeft ? -1 : 0;
}

void TCustomTrackBar::DrawThumbShape(const ui::TRect& r, const TFaceColors& colours)
{
    ui::TGraphics graphics(Canvas());
    graphics.SetSmoothingMode(ui::smAntiAlias);
    const TThumbShape shape = thumb_.Shape();
    if (shape == tsLine) {
        if (thumb_.Suppress() == 0) {
            const ui::TColor c = IsSet(colours.BorderColor) ? colours.BorderColor : colours.Color;
            const float along = Vertical() ? r.Top + r.Height() / 2.0f : r.Left + r.Width() / 2.0f;
            if (Vertical())
                graphics.DrawLine(ui::TGPPen(ColorToARGB(c), 1), float(r.Left), along, float(r.Right), along);
            else
                graphics.DrawLine(ui::TGPPen(ColorToARGB(c), 1), along, float(r.Top), along, float(r.Bottom));
        }
        return;
    }
    const ui::TRect in = ui::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    if (shape >= tsPointerLeftUp) {
        // Pointers toward a side and triangles: bands, white lines inside, the border outline.
        ui::TGPPath body, inner;
        for (const auto& [path, rect] : {std::pair<ui::TGPPath*, ui::TRect>{&body, r}, {&inner, in}}) {
            if (shape == tsPointerLeftUp || shape == tsPointerRightUp)
                CreatePointerPath(*path, rect, Vertical(), shape == tsPointerLeftUp ? -1 : 1);
            else
                CreateTrianglePath(*path, rect, shape);
        }
        graphics.SetClip(body);
        FillBands(graphics, r, colours.Color, IsSet(colours.ColorTo) ? colours.ColorTo : colours.Color,
                  thumb_.Gradient(), thumb_.GradientSteps());
        graphics.ResetClip();
        if (IsSet(colours.BorderColor)) {
            DrawRoundRectPath(graphics, inner, ui::clWhite);
            DrawRoundRectPath(graphics, body, colours.BorderColor);
        }
        return;
    }
    ui::TGPPath body;
    switch (shape) {
    case tsPointer: CreatePointerPath(body, r, Vertical(), PointerSide()); break;
    case tsRectangle: CreateRoundRectPath(body, r, 1); break;
    case tsRoundRect: CreateRoundRectPath(body, r, 8); break;
    default: CreateRoundRectPath(body, r, thumb_.Size() / 2); break;
    }
    if (thumb_.Suppress() > 0)
        return;
    const bool allFour = IsSet(colours.Color) && IsSet(colours.ColorTo) && IsSet(colours.ColorMirror)
                         && IsSet(colours.ColorMirrorTo);
    if (allFour) {
        DrawTrackGlassFace(graphics, r, body, colours, thumb_.Gradient(), thumb_.GradientMirror(), ui::clWhite);
    } else if (IsSet(colours.Color) && IsSet(colours.ColorTo)) {
        graphics.SetClip(body);
        FillBands(graphics, r, colours.Color, colours.ColorTo, thumb_.Gradient(), thumb_.GradientSteps());
        graphics.ResetClip();
    } else if (IsSet(colours.Color)) {
        graphics.FillPath(ui::TGPSolidBrush(ColorToARGB(colours.Color)), body);
    }
    if (!IsSet(colours.BorderColor))
        return;
    // A white outline, the border one pixel inside it, and a grip of three short lines.
    DrawRoundRectPath(graphics, body, ui::clWhite);
    ui::TGPPath inner;
    switch (shape) {
    case tsPointer: CreatePointerPath(inner, in, Vertical(), PointerSide()); break;
    case tsRoundRect: CreateRoundRectPath(inner, in, 7); break;
    case tsRound: CreateRoundRectPath(inner, in, std::max(0, thumb_.Size() / 2 - 1)); break;
    default: CreateRoundRectPath(inner, in, 1); break;
    }
    DrawRoundRectPath(graphics, inner, colours.BorderColor);
    if (shape == tsRectangle) {
        ui::TGPPath light;
        CreateRoundRectPath(light, ui::Rect(in.Left + 1, in.Top + 1, in.Right - 1, in.Bottom - 1), 0);
        DrawRoundRectPath(graphics, light, ui::clWhite);
    }
    const ui::TGPPen grip(ColorToARGB(colours.BorderColor), 1);
    const float cx = (r.Left + r.Right - 1) / 2.0f, cy = (r.Top + r.Bottom - 1) / 2.0f;
    for (int i = -1; i <= 1; ++i) {
        if (Vertical())
            graphics.DrawLine(grip, cx - 2, cy + 2.0f * i, cx + 2, cy + 2.0f * i);
        else
            graphics.DrawLine(grip, cx + 2.0f * i, cy - 2, cx + 2.0f * i, cy + 2);
    }
}

// tsTriangle points toward the only ticks (a diamond when there are none or both), tsTriangleLeft
// to the top or left, tsTriangleRight to the bottom or right.
void TCustomTrackBar::CreateTrianglePath(ui::TGPPath& path, const ui::TRect& r, TThumbShape shape) const
{
    const int side = shape == tsTriangleLeft ? -1 : shape == tsTriangleRight ? 1 : PointerSide();
    const int l = r.Left, t = r.Top, right = r.Right - 1, b = r.Bottom - 1;
    const int cx = (l + right) / 2, cy = (t + b) / 2;
    if (side == 0) {
        const ui::TPoint diamond[5] = {{cx, t}, {right, cy}, {cx, b}, {l, cy}, {cx, t}};
        path.AddPolygon(diamond, 5);
        return;
    }
    ui::TPoint p[3];
    if (Vertical())
        p[0] = {side > 0 ? l : right, t}, p[1] = {side > 0 ? right : l, cy}, p[2] = {side > 0 ? l : right, b};
    else
        p[0] = {l, side > 0 ? t : b}, p[1] = {cx, side > 0 ? b : t}, p[2] = {right, side > 0 ? t : b};
    path.AddPolygon(p, 3);
}

void TCustomTrackBar::DrawTicks()
{
    if (IsRatingMode() || tickMark_.Size() < 1 || tickMark_.Style() != tsAuto)
        return;
    const ui::TRect topLeft = GetTopLeftTickRect(), bottomRight = GetBottomRightTickRect();
    const ui::TRect& measure = tickMark_.Position() == tmTopLeft ? topLeft : bottomRight;
    int64_t last = max_;
    if (!OnDrawTick && !tickMark_.ShowText()) {
        const int start = Vertical() ? measure.Top : measure.Left;
        last = std::min<int64_t>((std::max(Width(), Height()) - 2 * start) / 2, max_);
    }
    const ui::TColor colour = Enabled() ? tickMark_.Color() : tickMark_.ColorDisabled();
    const int64_t length = TrackLength();
    const int64_t span = last - min_;
    // o = trunc((v - Min) * p) with p = length / span, in exact integers.
    const auto offsetOf = [&](int64_t v) { return span <= 0 ? int64_t(0) : (v - min_) * length / span; };
    const auto visit = [&](int64_t v, int64_t& lastDrawn) {
        const int64_t o = offsetOf(v);
        if (!OnDrawTick && lastDrawn >= 0 && o - lastDrawn < 2)
            return;
        if (tickMark_.ShowImageAtThumbOnly() && v != position_)
            return;
        if (tickMark_.ShowImageAtSteps() > 1 && v % tickMark_.ShowImageAtSteps() != 0)
            return;
        lastDrawn = o;
        for (const auto& [side, rect] : {std::pair{tmTopLeft, topLeft}, std::pair{tmBottomRight, bottomRight}})
            if (Exists(rect))
                DrawTick(int(v), int(o), side, rect, colour);
    };
    int64_t lastDrawn = -1;
    if (span < MaxTickValues) {
        for (int64_t v = min_; v <= last; ++v)
            visit(v, lastDrawn);
    } else {
        // One value per pixel: the first value whose tick lands on it.
        for (int64_t pixel = 0; pixel <= std::max<int64_t>(length, 0); ++pixel)
            visit(length > 0 ? min_ + (pixel * span + length - 1) / length : min_, lastDrawn);
    }
}

void TCustomTrackBar::DrawTick(int value, int offset, TTickMark side, const ui::TRect& r, ui::TColor colour)
{
    ui::TCanvas& canvas = Canvas();
    std::string text = std::to_string(value);
    if (OnGetTickMarkText)
        OnGetTickMarkText(this, value, text);
    int size = tickMark_.Size();
    const bool outerFirst = side == tmTopLeft;  // the text lies outside the tick, away from the groove
    const int textDepth = tickMark_.ShowText() ? tickTextHeight_ : 0;
    const int acrossStart = (Vertical() ? r.Left : r.Top) + (outerFirst ? textDepth : 0);
    const int along = Vertical() ? r.Bottom - offset : r.Left + offset;
    const ui::TPoint at = Vertical() ? ui::TPoint{acrossStart, along} : ui::TPoint{along, acrossStart};
    ui::TColor lineColour = colour, textColour = tickMark_.Font().Color();
    bool defaultDraw = true;
    if (OnDrawTick)
        OnDrawTick(this, canvas, at, value, side, size, lineColour, textColour, text, defaultDraw);
    if (!defaultDraw)
        return;
    if (tickImages_ && tickImages_->Count() > 0) {
        const int index = value < tickImages_->Count() ? value : 0;
        const int w = tickImages_->Width(), h = tickImages_->Height();
        if (Vertical())
            tickImages_->Draw(canvas, at.X, along - h / 2, index, Enabled());
        else
            tickImages_->Draw(canvas, along - w / 2, at.Y, index, Enabled());
    } else {
        canvas.Pen().SetStyle(ui::psSolid);
        canvas.Pen().SetWidth(1);
        const auto line = [&](int shift, ui::TColor c) {
            canvas.Pen().SetColor(c);
            if (Vertical()) {
                canvas.MoveTo(at.X, along - shift);
                canvas.LineTo(at.X + size, along - shift);
            } else {
                canvas.MoveTo(along + shift, at.Y);
                canvas.LineTo(along + shift, at.Y + size);
            }
        };
        line(0, lineColour);
        if (tickMark_.Line3D())
            line(1, BlendColor(lineColour, ui::clWhite, 10));
    }
    if (!tickMark_.ShowText())
        return;
    canvas.Font().Assign(tickMark_.Font());
    canvas.Font().SetColor(textColour);
    canvas.Brush().SetStyle(ui::bsClear);
    const ui::TPoint extent = canvas.TextExtent(text);
    // Outside the tick: before it on the top/left side, after it on the bottom/right one.
    const int textStart = outerFirst ? acrossStart - TickTextGap - extent.Y : acrossStart + size + TickTextGap;
    if (Vertical() && tickMark_.RotateFontVert()) {
        canvas.Font().SetOrientation(900);  // reading upward
        canvas.TextOut(textStart, along + extent.X / 2, text);
    } else if (Vertical()) {
        canvas.TextOut(outerFirst ? acrossStart - TickTextGap - extent.X : textStart, along - extent.Y / 2, text);
    } else {
        canvas.TextOut(along - extent.X / 2, textStart, text);
    }
}

void TCustomTrackBar::DrawTrackLabel()
{
    if (!trackLabel_.Visible())
        return;
    ui::TCanvas& canvas = Canvas();
    const std::string text = GetTrackLabelText();
    ui::TRect r = GetTrackLabelRect();
    canvas.Font().Assign(trackLabel_.Font());
    canvas.Brush().SetStyle(ui::bsClear);
    if (Vertical()) {
        canvas.Font().SetOrientation(900);
        canvas.TextOut(r.Left + 3, r.Top - 3, text);
        return;
    }
    unsigned flags = ui::DT_SINGLELINE | ui::DT_NOPREFIX;
    switch (trackLabel_.Position()) {
    case lpTopCenter:
    case lpBottomCenter: flags |= ui::DT_CENTER; break;
    case lpTopRight:
    case lpBottomRight: flags |= ui::DT_RIGHT; break;
    default: break;
    }
    flags |= trackLabel_.Position() <= lpTopRight ? ui::DT_VCENTER : ui::DT_BOTTOM;
    canvas.DrawText(text, r, flags);
}

void TCustomTrackBar::DrawButtons()
{
    if (!buttons_.Visible() || IsRatingMode())
        return;
    DrawMinButton();
    DrawMaxButton();
}

void TCustomTrackBar::DrawMinButton()
{
    DrawButton(GetMinButtonRect(), false, minDown_, minHot_);
}

void TCustomTrackBar::DrawMaxButton()
{
    DrawButton(GetMaxButtonRect(), true, maxDown_, maxHot_);
}

void TCustomTrackBar::DrawButton(const ui::TRect& r, bool isMax, bool down, bool hot)
{
    TTrackBarButtons& b = buttons_;
    TSkPicture& normal = isMax ? b.MaxPicture() : b.MinPicture();
    TSkPicture& hotPicture = isMax ? b.MaxPictureHot() : b.MinPictureHot();
    TSkPicture& downPicture = isMax ? b.MaxPictureDown() : b.MinPictureDown();
    TSkPicture* picture = &normal;
    TFaceColors colours = b.Normal();
    if (down) {
        picture = downPicture.Empty() ? picture : &downPicture;
        colours = b.Down();
    } else if (hot) {
        picture = hotPicture.Empty() ? picture : &hotPicture;
        colours = b.Hot();
    }
    if (!picture->Empty()) {
        // A vertical bar's max picture taller than the button hangs down to the button's bottom.
        const int y = Vertical() && isMax && picture->Height() > b.Size() ? r.Bottom - picture->Height() : r.Top;
        DrawPicture(*picture, r.Left, y, Vertical() ? ClientRect() : r);
        return;
    }
    ui::TGraphics graphics(Canvas());
    graphics.SetSmoothingMode(ui::smAntiAlias);
    ui::TRect face = r;
    ui::TGPPath path;
    if (b.Shape() == bsRound) {
        const int size = b.Size();
        face = Vertical() ? ui::Bounds(r.Left + (r.Width() - size) / 2, r.Top, size, size)
                          : ui::Bounds(r.Left, r.Top + (r.Height() - size) / 2, size, size);
        CreateRoundRectPath(path, face, size / 2);
    } else {
        CreateRoundRectPath(path, face, 0);
    }
    DrawTrackGlassFace(graphics, face, path, colours, b.Gradient(), b.GradientMirror(),
                       BlendColor(colours.BorderColor, ui::clWhite, 30));
    // The glyph: a minus or a plus of 2-pixel strokes in the border colour, outlined in the face colour.
    ui::TCanvas& canvas = Canvas();
    const int half = std::max(0, b.Size() / 2 - 4) / 2;
    const int cx = face.Left + face.Width() / 2, cy = face.Top + face.Height() / 2;
    const bool upright = !isMax && Vertical() && b.RotateText();
    std::vector<ui::TRect> strokes;
    if (isMax || !upright)
        strokes.push_back(ui::Rect(cx - half, cy - 1, cx + half, cy + 1));
    if (isMax || upright)
        strokes.push_back(ui::Rect(cx - 1, cy - half, cx + 1, cy + half));
    for (const ui::TRect& s : strokes) {
        canvas.Brush().SetColor(colours.Color);
        canvas.FillRect(ui::Rect(s.Left - 1, s.Top - 1, s.Right + 1, s.Bottom + 1));
    }
    for (const ui::TRect& s : strokes) {
        canvas.Brush().SetColor(colours.BorderColor);
        canvas.FillRect(s);
    }
}

void TCustomTrackBar::DrawRatingCell(int value)
{
    const ui::TRect cell = RatingCellRect(value);
    if (value <= min_ || cell.Left < 1 || cell.Bottom < 1)
        return;
    TSkPicture& picture = value > position_ ? rateInActive_ : rateActive_;
    DrawPicture(picture, cell.Left, cell.Top, ClientRect());
}

void TCustomTrackBar::DrawRatingCells()
{
    for (int64_t v = int64_t(min_) + 1; v <= max_; ++v) {
        if (!Exists(RatingCellRect(int(v))))
            break;
        DrawRatingCell(int(v));
    }
}

void TCustomTrackBar::DrawFocusLines()
{
    ui::TCanvas& canvas = Canvas();
    canvas.Pen().SetStyle(ui::psAlternate);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(ui::clBlack);
    canvas.Brush().SetStyle(ui::bsClear);
    const int right = ClientWidth() - 1, bottom = ClientHeight() - 1;
    const ui::TPoint frame[5] = {{0, 0}, {right - 1, 0}, {right - 1, bottom - 1}, {0, bottom - 1}, {0, 0}};
    canvas.Polyline(frame, 5);
    canvas.Pen().SetStyle(ui::psSolid);
}
