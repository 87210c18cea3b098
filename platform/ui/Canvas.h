#pragma once
// Drawing surface with the semantics of the classic window-system canvas, over QPainter with
// antialiasing off: a pen, a brush and a font; lines that leave out their end pixel; half-open
// rectangles (right and bottom edges excluded); text output with the usual text-drawing flags;
// clipping; copies between canvases with raster operations.
//
// Colours are 32-bit values: red + green * 256 + blue * 65536, or 0xFF000000 plus a system colour
// index (resolved when drawn), or clNone (nothing is drawn in that colour).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QBrush;
class QFontMetrics;
class QImage;
class QPainter;
class QRegion;
class QPoint;
class QString;

namespace ui {

class TBitmap;
class TRegion;

using TColor = uint32_t;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clScrollBar = clSystemColor | 0, clBackground = clSystemColor | 1,
                 clActiveCaption = clSystemColor | 2, clInactiveCaption = clSystemColor | 3,
                 clMenu = clSystemColor | 4, clWindow = clSystemColor | 5,
                 clWindowFrame = clSystemColor | 6, clMenuText = clSystemColor | 7,
                 clWindowText = clSystemColor | 8, clCaptionText = clSystemColor | 9,
                 clActiveBorder = clSystemColor | 10, clInactiveBorder = clSystemColor | 11,
                 clAppWorkSpace = clSystemColor | 12, clHighlight = clSystemColor | 13,
                 clHighlightText = clSystemColor | 14, clBtnFace = clSystemColor | 15,
                 clBtnShadow = clSystemColor | 16, clGrayText = clSystemColor | 17,
                 clBtnText = clSystemColor | 18, clInactiveCaptionText = clSystemColor | 19,
                 clBtnHighlight = clSystemColor | 20, cl3DDkShadow = clSystemColor | 21,
                 cl3DLight = clSystemColor | 22, clInfoText = clSystemColor | 23,
                 clInfoBk = clSystemColor | 24, clHotLight = clSystemColor | 26,
                 clGradientActiveCaption = clSystemColor | 27,
                 clGradientInactiveCaption = clSystemColor | 28, clMenuHighlight = clSystemColor | 29,
                 clMenuBar = clSystemColor | 30;

// A system colour resolved to its RGB value (the classic scheme); RGB colours pass unchanged,
// clNone and clDefault give black.
TColor ColorToRGB(TColor c);
constexpr TColor RGB(int r, int g, int b) { return TColor(r & 255) | TColor(g & 255) << 8 | TColor(b & 255) << 16; }
constexpr int GetRValue(TColor c) { return int(c & 255); }
constexpr int GetGValue(TColor c) { return int(c >> 8 & 255); }
constexpr int GetBValue(TColor c) { return int(c >> 16 & 255); }

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Half-open: Right and Bottom are just outside.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// psAlternate: every other pixel of a one-pixel line (focus frames).
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psAlternate };
// Raster operations of the pen (and of everything drawn with it or the brush).
enum TPenMode { pmCopy, pmNot, pmXor, pmNotXor, pmMask, pmMerge };
// Hatched brushes paint their lines in the brush colour on an 8-pixel pattern that starts at the
// surface's origin and leave the pixels between unchanged.
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
                   bsDiagCross };

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;

// Raster operations of CopyRect and of copies between canvases.
enum TCopyMode { cmSrcCopy, cmSrcAnd, cmSrcPaint, cmSrcInvert, cmNotSrcCopy, cmDstInvert,
                 cmBlackness, cmWhiteness };

// Text-drawing flags, with the values of the system call they stand for.
constexpr unsigned DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
                   DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20,
                   DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100, DT_EXTERNALLEADING = 0x200,
                   DT_CALCRECT = 0x400,
                   DT_NOPREFIX = 0x800, DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000,
                   DT_RTLREADING = 0x20000, DT_WORD_ELLIPSIS = 0x40000;

// Reference point of TextOut and TextRect: horizontal (left, centre, right) or'ed with vertical
// (top, bottom, base line); an escaped font turns about that point.
constexpr unsigned TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8,
                   TA_BASELINE = 24;

// Metrics of the canvas's font. tmPitchAndFamily carries TMPF_TRUETYPE for every scalable font
// and, as the system does, TMPF_FIXED_PITCH for a variable-pitch one.
constexpr uint8_t TMPF_FIXED_PITCH = 1, TMPF_VECTOR = 2, TMPF_TRUETYPE = 4;
struct TTextMetric {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmAveCharWidth = 0;
    uint8_t tmPitchAndFamily = 0;
};

// Pen, brush and font: settings objects; a changed value raises OnChange.
class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    int Width() const { return width_; }
    void SetWidth(int w);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle s);
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode m);
    void Assign(const TPen& other);
    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

class TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c);  // also makes a clear brush solid again
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle s);
    // A pattern brush: the bitmap's top-left 8 x 8 pixels repeated from the surface's origin. The
    // bitmap is not copied and must outlive its use; nullptr ends the pattern.
    TBitmap* Bitmap() const { return bitmap_; }
    void SetBitmap(TBitmap* bitmap);
    void Assign(const TBrush& other);
    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
    TBitmap* bitmap_ = nullptr;
};

// The longest font name the platform takes; longer names read from outside are cut to it.
constexpr size_t kMaxFontNameBytes = 64;

class TFont {
public:
    std::string Name() const { return name_; }
    void SetName(const std::string& n);
    // Size in points; Height in pixels (negative: character height without internal leading).
    // At the screen's 96 pixels per inch, Height = -(Size * 96 / 72), rounded.
    int Size() const;
    void SetSize(int points);
    int Height() const { return height_; }
    void SetHeight(int pixels);
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles s);
    // Angle of the text base line in tenths of a degree, counter-clockwise.
    int Orientation() const { return orientation_; }
    void SetOrientation(int tenths);
    void Assign(const TFont& other);
    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }
    std::string name_ = "Tahoma";
    int height_ = -11;
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
    int orientation_ = 0;
};

class TCanvas {
public:
    TCanvas();
    // A canvas drawing on an image (the image must outlive the canvas or be detached first).
    explicit TCanvas(QImage* image);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The drawing target. SetImage ends any painting on the previous target. BeginOn makes the
    // canvas draw through a painter someone else holds (a widget's paint event) until EndOn.
    void SetImage(QImage* image);
    QImage* Image() const;
    void BeginOn(QPainter* painter);
    void EndOn();
    // Ends the canvas's own painter so the image can be read or shown; the next drawing call
    // starts a new one. The state of pen, brush, font and clipping is kept.
    void Release();
    // The painter all drawing goes through (started on demand), with the canvas's clipping and
    // origin applied and antialiasing off; for the antialiased graphics of Graphics.h, which draws
    // on the same surface between canvas calls (it restores what it changes).
    QPainter& Painter();
    bool HasTarget() const;

    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }
    TFont& Font() { return font_; }

    // Moves every following drawing by (dx, dy): a parent drawing into a child's surface.
    void SetOrigin(int dx, int dy);
    TPoint Origin() const { return origin_; }

    // Lines: the end pixel is left out, so joined lines paint each pixel once.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }
    void SetPenPos(TPoint p) { penPos_ = p; }
    void Polyline(const TPoint* points, int count);
    void Polygon(const TPoint* points, int count);

    // Shapes in half-open rectangles: outline with the pen, inside with the brush. Rectangle with
    // a clear pen fills (left, top, right - 1, bottom - 1), as the system does.
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int left, int top, int right, int bottom, int cornerW, int cornerH);
    void Ellipse(int left, int top, int right, int bottom);
    void DrawFocusRect(const TRect& r);

    TColor Pixel(int x, int y);  // 0xFFFFFFFF outside the surface
    void SetPixel(int x, int y, TColor c);

    // Text: the font's colour, on the brush colour unless the brush is clear; (x, y) is the
    // reference point that TextAlign names.
    unsigned TextAlign() const { return textAlign_; }
    void SetTextAlign(unsigned align) { textAlign_ = align; }
    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& r, int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    TPoint TextExtent(const std::string& text);
    TTextMetric TextMetrics();
    // Draws text in r by the DT_ flags and returns the height of the text. With DT_CALCRECT
    // nothing is drawn: r's Right and Bottom are set to fit the text.
    int DrawText(const std::string& text, TRect& r, unsigned flags);

    // Copies: CopyMode applies to CopyRect, Draw and StretchDraw.
    TCopyMode CopyMode() const { return copyMode_; }
    void SetCopyMode(TCopyMode m) { copyMode_ = m; }
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& src);
    // Draws a bitmap; a bitmap marked Transparent leaves the canvas unchanged where it has its
    // TransparentColor.
    void Draw(int x, int y, TBitmap& bitmap);
    void StretchDraw(const TRect& dest, TBitmap& bitmap);
    // A source copy of (sx, sy, sw, sh) of source stretched to (x, y, w, h); a negative extent
    // on one side (not both) mirrors the picture on that axis, as the system's stretch copy does.
    void StretchCopy(int x, int y, int w, int h, TCanvas& source, int sx, int sy, int sw, int sh);
    // Copies src of source, stretched to dest, only where the monochrome mask (of dest's size,
    // made by TBitmap::Mask) is black.
    void MaskedStretchCopy(const TRect& dest, TCanvas& source, const TRect& src, TBitmap& mask);

    // Clipping, in the canvas's coordinates (the origin applied); ClipRect is the bounds of what
    // may be drawn, the whole surface when nothing is clipped.
    TRect ClipRect();
    void SetClipRect(const TRect& r);
    void IntersectClipRect(const TRect& r);
    void ExcludeClipRect(const TRect& r);
    // Narrows the clip to the rounded rectangle r whose corners are quarters of a cornerW x cornerH
    // ellipse, whole pixels only (a pixel is inside when its centre is).
    void IntersectClipRoundRect(const TRect& r, int cornerW, int cornerH);
    void ClearClip();
    // The clipping as a region in the canvas's coordinates (nullopt: nothing clipped), and a
    // region selected as the clipping (nullopt clears it), to save and put back clipping.
    std::optional<TRegion> ClipRegion();
    void SelectClipRegion(const std::optional<TRegion>& region);

    // Saves origin, clipping, pen, brush, font and text alignment; Restore brings back the last
    // saved state (nothing when none is saved).
    void Save();
    void Restore();

private:
    struct State;
    void ApplyClip();
    void IntersectDeviceClip(const QRegion& add);
    QPainter& RawPainter();
    void ApplyPenMode(QPainter& p);
    void WideLine(QPainter& p, int x1, int y1, int x2, int y2);
    void ThinLine(QPainter& p, int x1, int y1, int x2, int y2);
    QPoint AlignOffset(const QFontMetrics& fm, const QString& s) const;
    QBrush FillBrush(QPainter& p);
    bool Fills() const;
    void DrawTextLines(QPainter& p, const std::string& text, const TRect& r, unsigned flags, bool opaque);

    std::unique_ptr<State> s_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    TPoint penPos_;
    TPoint origin_;
    TCopyMode copyMode_ = cmSrcCopy;
    unsigned textAlign_ = TA_LEFT | TA_TOP;
    struct Saved;
    std::vector<Saved> saved_;
};

} // namespace ui
