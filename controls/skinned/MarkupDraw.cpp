/*
 * Lays out a small HTML-like mark-up line by line on a canvas, draws it or hit-tests it, and
 * reports its size, its plain text and the hyperlink at a point. Run prepares the text, then
 * passes over a line twice: a measuring pass decides where it breaks, and a second one over that
 * same stretch draws or tests hits; a pure height check skips the second. Line splits the stretch
 * into runs and tags, and both change the shared state of font, brush, line height and link. That
 * state must be put back between the passes, or links, pictures and list levels would be counted
 * twice. MarkupStrip stands apart and works on the text alone.
 */
#include "controls/skinned/MarkupDraw.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "controls/skinned/GradientBands.h"
#include "platform/ui/Region.h"
#include "platform/ui/SystemMetrics.h"

using ui::TColor;
using ui::TRect;

namespace {

// The bottom flag acts only on single-line text, and with it runs of different heights stand on
// one common lower edge. The no-prefix flag keeps an ampersand as an ordinary character instead of
// an underline mark.
constexpr unsigned TextFlags = ui::DT_SINGLELINE | ui::DT_BOTTOM | ui::DT_EXPANDTABS |
                               ui::DT_EXTERNALLEADING | ui::DT_NOPREFIX;
// Ceilings for numbers read from the mark-up, applied through Bounded before they reach coordinate
// arithmetic: font sizes, picture sides, then indents and columns.
constexpr int MaxFontPoints = 400, MaxPicture = 8192, MaxOffset = 65535;
constexpr int ListIndent = 12;

// Changes ASCII letters only, so the bytes of a multi-byte UTF-8 character pass through as they
// are and the locale plays no part.
char Up(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
bool IsWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool StartsCI(std::string_view s, std::string_view prefix, size_t at = 0)
{
    // The order of the two tests matters: the subtraction is unsigned and would wrap if the
    // position lay past the end. An empty prefix matches at any position up to the end.
    if (at > s.size() || s.size() - at < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Up(s[at + i]) != Up(prefix[i]))
            return false;
    return true;
}
bool EqualsCI(std::string_view s, std::string_view t) { return s.size() == t.size() && StartsCI(s, t); }
bool ContainsCI(std::string_view s, std::string_view t)
{
    // Written as a sum, so that a search text longer than the string ends the loop at once; a
    // subtraction of the sizes would wrap.
    for (size_t i = 0; i + t.size() <= s.size(); ++i)
        if (StartsCI(s, t, i))
            return true;
    return false;
}

// Position just after the attribute name standing as a name in the tag text (not inside a quoted
// value, not part of a longer word), searched from `from`; npos when absent.
size_t FindName(std::string_view tag, std::string_view name, size_t from = 0)
{
    bool quoted = false;
    // Starts at 0 even when the search begins later, because whether a position lies inside quotes
    // depends on the quotes before it.
    for (size_t i = 0; i < tag.size(); ++i) {
        if (tag[i] == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted || i < from || !StartsCI(tag, name, i))
            continue;
        // Keeps a name from matching inside a longer one: COLOR is refused in BGCOLOR because a G
        // stands before it, and BGCOLOR is refused in BGCOLORTO because a T follows.
        const bool startOk = i == 0 || !IsWordChar(tag[i - 1]) || !IsWordChar(name.front());
        const size_t after = i + name.size();
        const bool endOk = after >= tag.size() || !IsWordChar(tag[after]) || !IsWordChar(name.back());
        if (startOk && endOk)
            return after;
    }
    return std::string_view::npos;
}

// The quoted value of an attribute (NAME = "value"); empty when it has no quotes, nullopt when
// the attribute is absent.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name, size_t from = 0)
{
    size_t i = FindName(tag, name, from);
    if (i == std::string_view::npos)
        return std::nullopt;
    while (i < tag.size() && tag[i] == ' ')
        ++i;
    // A name without an equals sign gives an empty string, not nullopt, so callers can tell a bare
    // attribute from an absent one.
    if (i >= tag.size() || tag[i] != '=')
        return std::string();
    ++i;
    while (i < tag.size() && tag[i] == ' ')
        ++i;
    if (i >= tag.size() || tag[i] != '"')
        return std::string();
    const size_t close = tag.find('"', i + 1);
    // Without a closing quote the value runs to the end of the tag.
    return std::string(tag.substr(i + 1, close == std::string_view::npos ? close : close - i - 1));
}

// The leading digits of a value, a sign skipped; nullopt when there are none. Saturates.
std::optional<long> Number(std::string_view v)
{
    size_t i = 0;
    while (i < v.size() && v[i] == ' ')
        ++i;
    if (i < v.size() && (v[i] == '-' || v[i] == '+'))
        ++i;
    if (i >= v.size() || v[i] < '0' || v[i] > '9')
        return std::nullopt;
    long n = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i)
        n = std::min(n * 10 + (v[i] - '0'), 1000000000L);
    return n;
}

// Clamps while the value is still a long, so the narrowing to int cannot change it. The lower
// bound must not exceed the upper one.
int Bounded(long v, int lo, int hi) { return int(std::clamp(v, long(lo), long(hi))); }

std::optional<int> NumberAttr(std::string_view tag, std::string_view name, int lo, int hi)
{
    const auto v = Attribute(tag, name);
    if (!v)
        return std::nullopt;
    // An attribute that is present but holds no number counts as 0 and is then clamped. A bare
    // INDENT thus sets the indent to 0, while a missing one yields nullopt and leaves the indent
    // alone.
    return Bounded(Number(*v).value_or(0), lo, hi);
}

// Values are in the platform's order, blue in the high byte and red in the low one, which is why
// red is 0x0000FF.
struct NamedColor {
    std::string_view name;
    TColor value;
};
constexpr NamedColor PlainColors[] = {
    {"clred", 0x0000FF},    {"clblack", 0x000000}, {"clblue", 0xFF0000},   {"clgreen", 0x008000},
    {"claqua", 0xFFFF00},   {"clyellow", 0x00FFFF}, {"clfuchsia", 0xFF00FF}, {"clwhite", 0xFFFFFF},
    {"cllime", 0x00FF00},   {"clsilver", 0xC0C0C0}, {"clgray", 0x808080},   {"clolive", 0x008080},
    {"clnavy", 0x800000},   {"clpurple", 0x800080}, {"clteal", 0x808000},   {"clmaroon", 0x000080}};
// The order is part of the meaning: ParseColor turns the position plus one into the system
// colour's index, so clbackground gives 1 and clmenu gives 4. A name inserted in the middle would
// shift the ones after it.
constexpr std::string_view SystemColorNames[] = {
    "clbackground",   "clactivecaption", "clinactivecaption", "clmenu",      "clwindow",
    "clwindowframe",  "clmenutext",      "clwindowtext",      "clcaptiontext", "clactiveborder",
    "clinactiveborder", "clappworkspace", "clhighlight",      "clhighlighttext", "clbtnface",
    "clbtnshadow",    "clgraytext",      "clbtntext",         "clinactivecaptiontext",
    "clbtnhighlight", "cl3ddkshadow",    "cl3dlight",         "clinfotext",  "clinfobk"};

int HexDigit(char c)
{
    c = Up(c);
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // The negative result lets ParseColor check the digits before it computes with them.
    return -1;
}

// "#RRGGBB" in either case, or a colour name; an unknown name is black, an empty value unset.
std::optional<TColor> ParseColor(const std::optional<std::string>& value)
{
    if (!value || value->empty())
        return std::nullopt;
    const std::string& v = *value;
    // The six digits are checked first, so the arithmetic below does not meet a -1. "#FF8000"
    // gives 255, 128 and 0; a malformed value such as "#12" falls through to the names and ends up
    // black.
    if (v.size() == 7 && v[0] == '#' &&
        std::all_of(v.begin() + 1, v.end(), [](char c) { return HexDigit(c) >= 0; })) {
        auto byte = [&](int i) { return HexDigit(v[i]) * 16 + HexDigit(v[i + 1]); };
        return ui::RGB(byte(1), byte(3), byte(5));
    }
    for (const auto& c : PlainColors)
        if (EqualsCI(v, c.name))
            return c.value;
    for (size_t i = 0; i < std::size(SystemColorNames); ++i)
        if (EqualsCI(v, SystemColorNames[i]))
            return ui::clSystemColor | TColor(i + 1);
    return ui::clBlack;
}

// The name includes the ampersand and the semicolon, and is matched in either case.
struct Entity {
    std::string_view name;
    std::string_view text;
};
// Decoded in the whole text before layout ("&amp;" is left for the runs, so that what it gives
// is never decoded again).
constexpr Entity TextEntities[] = {{"&amp;", "&amp;"}, {"&quot;", "\""},  {"&sect;", "§"},
                                   {"&permil;", "‰"},  {"&reg;", "®"},    {"&copy;", "©"},
                                   {"&para;", "¶"},    {"&trade;", "™"},  {"&euro;", "€"}};
// Decoded in each run, so that they never open a tag or split a word.
constexpr Entity RunEntities[] = {{"&amp;", "&"}, {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}};

template <size_t N>
std::string DecodeEntities(std::string_view s, const Entity (&table)[N])
{
    // One pass from left to right that does not look again at what it has written. "&amp;quot;"
    // leaves the first table unchanged, since its "&amp;" is consumed whole and "quot;" has no
    // ampersand; the run table then makes it "&quot;", which is what the reader sees.
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const Entity* hit = nullptr;
        if (s[i] == '&')
            for (const Entity& e : table)
                if (StartsCI(s, e.name, i)) {
                    hit = &e;
                    break;
                }
        if (hit) {
            out += hit->text;
            i += hit->name.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}

// The length of the control character at i (C0 but tab, CR and LF; DEL; C1 in UTF-8), 0 for
// anything else. The platform's shaping gives them no stable width, so they are left out.
size_t ControlAt(const std::string& s, size_t i)
{
    // Plain char may be signed, and bytes from 0x80 up would then compare as below 0x20 and be
    // dropped from the middle of characters.
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F)
        return 1;
    // In UTF-8 the C1 controls are 0xC2 followed by 0x80 to 0x9F. The upper limit matters: 0xC2
    // 0xA0 is the no-break space and stays.
    if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(s[i + 1]) <= 0x9F)
        return 2;
    return 0;
}

// The text as the lines are laid out from: entities decoded, the first "<#name>" field marker
// turned into "#name", CR into "<BR>", LF and other control characters but tab removed.
std::string PrepareText(const std::string& text)
{
    std::string s = text.find('&') == std::string::npos ? text : DecodeEntities(text, TextEntities);
    const size_t marker = s.find("<#");
    // Without this the marker would be read as a tag and vanish from the output. "a<#x>b" becomes
    // "a#xb"; the search for the closing bracket starts at the marker, where the "#" now stands.
    if (marker != std::string::npos) {
        s.erase(marker, 1);
        const size_t gt = s.find('>', marker);
        if (gt != std::string::npos)
            s.erase(gt, 1);
    }
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (const size_t n = ControlAt(s, i)) {
            i += n;
            continue;
        }
        // A CR LF pair gives one break, because the CR makes it and the LF is dropped. A lone LF
        // gives none.
        if (s[i] == '\r')
            out += "<BR>";
        else if (s[i] != '\n')
            out += s[i];
        ++i;
    }
    return out;
}

// A face name from the mark-up, cut to the platform's longest on a character boundary.
std::string FaceName(const std::string& face)
{
    if (face.size() <= ui::kMaxFontNameBytes)
        return face;
    size_t n = ui::kMaxFontNameBytes;
    // Bytes of the form 10xxxxxx continue a character. While the first byte to be cut off is one
    // of them, the cut moves back, so a character lying across the limit is dropped whole.
    while (n > 0 && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80)
        --n;
    return face.substr(0, n);
}

// The cast keeps bytes of multi-byte characters from counting as blanks where char is signed. Tabs
// and control characters do count.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The next position of a character at or after a position, remembered so that a text is scanned
// once however often it is asked (the answers for a whole stretch are known after one search).
class NextOf {
public:
    NextOf(const std::string& text, char c) : text_(text), c_(c) {}
    size_t At(size_t pos)
    {
        // The remembered answer holds for any position from the one searched up to the hit, since
        // no such character lies between. When there is none, npos is remembered and later
        // positions are answered without a search.
        if (pos < from_ || pos > at_) {
            from_ = pos;
            at_ = text_.find(c_, pos);
        }
        return at_;
    }

private:
    // A reference, so the text must outlive this object and must not change once a search has been
    // made.
    const std::string& text_;
    char c_;
    // At npos, so that the first question falls below it and starts a search.
    size_t from_ = std::string::npos;
    size_t at_ = 0;
};

enum class Align { Left, Right, Center };

// State one pass restores after the measuring pass of a line. The href is a view into the
// laid-out text, so that saving and restoring it costs the same however long it is.
struct LinkState {
    bool inLink = false;
    std::string_view href;
    bool hidden = false;
    bool shadow = false;
    bool sub = false;
    bool sup = false;
};

// A hyperlink hit of one pass over one line, committed to the outputs when the point lies within
// the line's height.
struct LineHit {
    bool text = false;
    // A picture inside a hyperlink was hit. Picture writes the link's target to the output itself,
    // so Commit deals with text hits and their extents.
    bool picture = false;
    bool pending = false;  // the hyperlink under the point has not closed yet
    std::string_view href;
    bool closed = false;     // it closed on this line: number and extent known
    bool crossLine = false;  // what closed was a hyperlink hit on an earlier line
    int number = -1;
    int from = 0, to = 0;  // extent from the line's left
};

// Holds the state of one call and is made for a single Run. Canvas, parameters and result are kept
// by reference and must outlive it.
class Renderer {
public:
    Renderer(TMarkupCanvas& canvas, const TMarkupParams& p, TMarkupResult& out)
        : c_(canvas), p_(p), out_(out), text_(PrepareText(p.Text)), lt_(text_, '<'), space_(text_, ' ')
    {
    }
    bool Run();

private:
    // Returns the position where the line stopped and gives its width in the last parameter.
    // "First" marks the measuring pass, which may break the line; "drawing" is false in both
    // passes when only a hit is asked for, so the two flags are not opposites.
    size_t Line(size_t begin, size_t end, const TRect& lineRect, bool drawing, bool first, int& lineWidth);
    void Tag(std::string_view tag);
    void OpenTag(std::string_view tag);
    void CloseTag(std::string_view tag);
    void OpenLink(std::string_view tag);
    void CloseLink();
    void OpenFont(std::string_view tag);
    void CloseFont();
    void Paragraph(std::string_view tag);
    void ListItem(std::string_view tag);
    void Picture(std::string_view tag);
    void Body(std::string_view tag);
    TMarkupImage LastTiledBackground();
    void Rule(std::string_view tag);
    void Rotate(std::string_view tag);
    void Unrotate();
    void TextRun(const std::string& run);
    void Zigzag(const TRect& r);
    void FinishFocus();
    void DrawPictureAt(const TMarkupImage& pic, const TRect& r, const TRect& clip);
    // A clear brush is remembered as clNone, which lets one colour value hold both the style and
    // the colour. RestoreBrush reads it the same way.
    void SaveBrush(TColor& into) { into = c_.Brush().Style() == ui::bsClear ? ui::clNone : c_.Brush().Color(); }
    void RestoreBrush(TColor from)
    {
        if (from == ui::clNone)
            c_.Brush().SetStyle(ui::bsClear);
        else
            c_.Brush().SetColor(from);
    }
    int TextWidth(const std::string& s);
    // The height of any text and the widths of a space and a "w" in the canvas's font, measured
    // once for each font the text uses (the platform's measuring dominates long texts) and found
    // again by the font's key: its name, height and style.
    struct FontMetrics {
        int textHeight, space, w;
    };
    const FontMetrics& Metrics();
    int GhHeight() { return Metrics().textHeight; }
    bool InLine(const TRect& lr) const;
    void Commit(const LineHit& hit, const TRect& lr);
    TMarkupImage FindPicture(std::string_view tag, std::string_view name);

    TMarkupCanvas& c_;
    std::unordered_map<std::string, FontMetrics> metrics_;
    const TMarkupParams& p_;
    TMarkupResult& out_;
    // Must be declared before the two searchers below: members are initialised in the order of
    // declaration, and both refer to this string.
    std::string text_;
    size_t textEnd_ = 0;  // the laid-out text's end: trailing blanks are left out
    NextOf lt_, space_;
    unsigned flags_ = TextFlags;
    bool rtl_ = false;
    // The first is the caller's font, put back at the end and used by closing tags. The other two
    // carry the font from line to line, one per pass, because the drawing pass adds hover
    // underlines and colours that the measuring pass leaves out.
    ui::TFont entryFont_, font1_, font2_;
    ui::TBrush entryBrush_;
    ui::TPen entryPen_;
    // Taken before Run clears the brush, and used to paint blinking text in its off phase.
    TColor entryBrushColor_ = ui::clWhite;

    // Carried from line to line.
    LinkState link_;
    // Hyperlinks opened so far. Run sets it back before the second pass, so a link gets the same
    // number in both.
    int counter_ = 0;
    int pictures_ = 0;
    // The number of the hit picture, counted from 1. It lets the drawing pass choose the
    // alternative image for the one the measuring pass found.
    int pictureUnderPoint_ = -1;
    int listLevel_ = 0;
    Align align_ = Align::Left;
    int indent_ = 0;
    // The left offset in force for the current line. A new one is collected in newOffset_ and
    // moved here after the line, so that both passes start from the same value.
    int carriedOffset_ = 0;
    int newOffset_ = 0;
    bool error_ = false;
    bool paraBackground_ = false;
    bool linkPending_ = false;  // a hyperlink under the point that has not closed yet
    bool textEnds_ = false;
    std::vector<int> turns_[2];  // orientations before each open <R…>, per pass
    // Remembered brushes, clNone meaning clear. Starting from clNone, a closing tag without its
    // opener leaves the brush clear, as Run set it.
    TColor brushBeforeFont_ = ui::clNone, brushBeforeHighlight_ = ui::clNone;
    TColor brushBeforePara_ = ui::clNone, brushBeforeHover_ = ui::clNone;
    TColor fontBeforeHighlight_ = ui::clBlack, fontBeforeHover_ = ui::clBlack;
    bool focusOpen_ = false;
    int focusLeft_ = 0;
    std::string_view focusAnchor_;  // the href output 24 holds
    TMarkupImage tiledBackground_;
    bool tiled_ = false;

    // The line being worked on.
    int lineHeight_ = 0, descent_ = 0, ascent_ = 0, baseline_ = 0;
    // The text height in the font the line opens with. It is the least height of the line and the
    // height of the hit and focus areas.
    int hgh_ = 0;
    bool drawing_ = false, first_ = false;
    TRect lineRect_, runRect_;
    // The second is the width of a space at the end of the last run, taken off at the end so that
    // it does not shift right-aligned or centred lines.
    int lineWidth_ = 0, trailing_ = 0;
    // Both flags end the line. After a tag that sets the first, reading goes on behind that tag; a
    // tag that sets the second was not placed and is read again on the next line.
    bool lineDone_ = false, noRoom_ = false, listItemSeen_ = false;
    int linkStartWidth_ = 0;
    bool linkStartedHere_ = false;
    LineHit hit_;
};

const Renderer::FontMetrics& Renderer::Metrics()
{
    const ui::TFont& f = c_.Font();
    std::string key = f.Name();
    // The zero byte separates the name from the height, so that a name ending in a digit cannot
    // run into the number that follows.
    key += '\0';
    key += std::to_string(f.Height());
    key += char('0' + f.Style());
    const auto [at, added] = metrics_.try_emplace(std::move(key));
    // Measured on first use. TextWidth does not call back into this method, and references into an
    // unordered_map survive later insertions, so the returned one stays valid.
    if (added)
        at->second = {c_.TextExtent("gh").Y, TextWidth(" "), TextWidth("w")};
    return at->second;
}

// The whole run's width: the end ellipsis only shortens what is drawn.
int Renderer::TextWidth(const std::string& s)
{
    TRect r = ui::Rect(0, 0, 0, 0);
    // With the calculate flag the call writes the needed size into the rectangle and paints
    // nothing.
    c_.DrawText(s, r, (flags_ & ~ui::DT_END_ELLIPSIS) | ui::DT_CALCRECT);
    return r.Width();
}

bool Renderer::Run()
{
    entryFont_.Assign(c_.Font());
    font1_.Assign(entryFont_);
    font2_.Assign(entryFont_);
    entryBrush_.Assign(c_.Brush());
    entryPen_.Assign(c_.Pen());
    entryBrushColor_ = c_.Brush().Color();
    // A clear brush lets text be drawn without a filled box behind it, until a background or hover
    // colour sets one.
    c_.Brush().SetStyle(ui::bsClear);
    // Whatever the caller's result held is dropped here; the passes below only add to it or take
    // maxima.
    out_ = TMarkupResult{};
    if (p_.ReadingOrder == 1 && ui::SystemRightToLeft()) {
        rtl_ = true;
        flags_ |= ui::DT_RIGHT | ui::DT_RTLREADING;
    }
    if (!p_.WordWrap)
        flags_ |= ui::DT_END_ELLIPSIS;
    // Looked up only for a real paint in free colours, since Body draws nothing in the other
    // cases.
    if (!p_.CheckHeight && !p_.CheckHotSpot && !p_.FixedColor)
        tiledBackground_ = LastTiledBackground();

    bool result = false;
    TRect r = p_.R;
    size_t pos = 0;
    textEnd_ = text_.size();
    while (textEnd_ > 0 && IsBlank(text_[textEnd_ - 1]))
        --textEnd_;
    while (pos < textEnd_ && !textEnds_) {
        // The measuring pass decides what the line holds.
        c_.Font().Assign(font1_);
        // Must come before the state is saved, or the second pass would begin with the previous
        // line's raised or lowered text.
        link_.sub = link_.sup = false;
        const LinkState saved = link_;
        hgh_ = GhHeight();
        // Starting from the font's height gives an empty line its room: in "a<BR><BR>b" the middle
        // line holds just a break and is still one text height tall.
        lineHeight_ = hgh_;
        descent_ = ascent_ = baseline_ = 0;
        while (pos < textEnd_ && IsBlank(text_[pos]))
            ++pos;
        if (pos >= textEnd_)
            break;
        // Both passes go over the same tags, so the counts and the list level at the line's start
        // are needed again for the second.
        const int counter = counter_, level = listLevel_, pictures = pictures_;
        newOffset_ = carriedOffset_;
        int width = 0;
        const size_t consumed = Line(pos, textEnd_, r, false, true, width);
        font1_.Assign(c_.Font());
        if (!p_.CheckHeight)
            link_ = saved;  // the second pass goes over the same line from the same state

        // Added before the rectangle is built. Text stands at the bottom of the line, so the
        // spacing shows above it.
        lineHeight_ += p_.LineSpacing;
        TRect lr = r;
        // The alignment was set by the measuring pass, so a paragraph tag acts on its own line.
        // With a rectangle from 0 to 200 and a width of 80, right gives a left edge of 120 and
        // centre one of 60. A line that is too wide stays at the left edge.
        if (align_ == Align::Right && r.Right - width > r.Left)
            lr.Left = r.Right - width;
        else if (align_ == Align::Center && (r.Width() - width) / 2 > 0)
            lr.Left += (r.Width() - width) / 2;
        lr.Left += indent_;
        lr.Bottom = lr.Top + lineHeight_ + descent_ + ascent_;
        const LineHit firstHit = hit_;
        Commit(firstHit, lr);

        if (!p_.CheckHeight) {
            c_.Font().Assign(font2_);
            counter_ = counter;
            listLevel_ = level;
            pictures_ = pictures;
            // The end is where the measuring pass stopped, so this pass need not decide about
            // breaks.
            Line(pos, consumed, lr, !p_.CheckHotSpot, false, width);
            font2_.Assign(c_.Font());
            // The return value comes from this pass alone; a call that only checks the height
            // returns false.
            if ((hit_.text && InLine(lr)) || hit_.picture)
                result = true;
            Commit(hit_, lr);
        }
        carriedOffset_ = newOffset_;
        const int h = lineHeight_ + descent_ + ascent_;
        r.Top += h;
        out_.YSize += h;
        if (consumed == pos)
            break;  // nothing fitted, not even a tag: stop rather than go round for ever
        pos = consumed;
        // Stops when another line of this height would cross the bottom. With a bottom of 100 and
        // a height of 16, a line starting at 84 is still drawn and one at 85 is not. A height
        // check goes on to the end of the text.
        if (!p_.CheckHeight && r.Top + hgh_ > r.Bottom)
            break;
    }
    c_.Font().Assign(entryFont_);
    // Text that produced no lines reports the height of one. The caller's font must be back on the
    // canvas first, because it is the font measured here.
    if (out_.YSize == 0)
        out_.YSize = GhHeight();
    c_.Brush().Assign(entryBrush_);
    c_.Pen().Assign(entryPen_);
    return result;
}

// Writes what the pass found under the point, when the point lies within the line's height.
// Text is hit only within the text's height above the line's base, raised or lowered text
// included.
bool Renderer::InLine(const TRect& lr) const
{
    const int base = lr.Bottom - baseline_;
    // Both limits are exclusive. With the base at 40, a height of 16 and nothing raised or
    // lowered, Y hits from 25 to 39.
    return p_.Y > base - hgh_ - ascent_ - descent_ && p_.Y < base;
}

void Renderer::Commit(const LineHit& hit, const TRect& lr)
{
    const bool here = hit.text && InLine(lr);
    if (here) {
        out_.AnchorVal = std::string(hit.href);
        // A link that has not closed on this line yields its target now; its number and extent
        // follow from the line where it closes, through the branch below.
        linkPending_ = !hit.closed;
    } else if (hit.crossLine && linkPending_) {
        linkPending_ = false;
    } else {
        return;
    }
    if (hit.closed) {
        out_.MouseLink = hit.number;
        // The extent counts from the line's left edge, so the aligned and indented rectangle must
        // be passed in. For a link that spans lines it covers the part on the closing line.
        out_.HoverRect = ui::Rect(lr.Left + hit.from, lr.Top, lr.Left + hit.to, lr.Bottom);
    }
}

size_t Renderer::Line(size_t begin, size_t end, const TRect& lineRect, bool drawing, bool first, int& lineWidth)
{
    drawing_ = drawing;
    first_ = first;
    lineRect_ = lineRect;
    // Nothing in the measuring pass, where the descent is still 0. In the second pass it lifts
    // ordinary text above the room for lowered text, and TextRun adds it back for the lowered
    // runs.
    lineRect_.Bottom -= descent_;
    runRect_ = lineRect_;
    lineWidth_ = trailing_ = 0;
    lineDone_ = noRoom_ = listItemSeen_ = false;
    hit_ = LineHit{};
    linkStartedHere_ = false;
    if (drawing_) {
        runRect_.Left += carriedOffset_;
        // Continues a paragraph's background, opened on an earlier line, across the full width of
        // the area and not just the aligned line. It comes first so that the text lies on top.
        if (paraBackground_) {
            const TColor pen = c_.Pen().Color();
            c_.Pen().SetColor(c_.Brush().Color());
            c_.Rectangle(ui::Rect(p_.R.Left, lineRect_.Top, p_.R.Right, lineRect_.Top + lineHeight_));
            c_.Pen().SetColor(pen);
        }
    }
    size_t pos = begin;
    while (pos < end && !lineDone_ && !noRoom_) {
        const size_t lt = std::min(lt_.At(pos), end);
        size_t runEnd = lt;
        if (p_.WordWrap) {
            const size_t sp = space_.At(pos);
            // With wrapping, a run is one word together with the space after it. A tag that comes
            // before the space ends the run sooner, and npos is the largest value, so a missing
            // space needs no test of its own.
            if (sp < lt)
                runEnd = sp + 1;
        }
        if (runEnd > pos) {
            const std::string run = DecodeEntities(std::string_view(text_).substr(pos, runEnd - pos), RunEntities);
            if (!run.empty() && !link_.hidden) {
                const int before = lineWidth_;
                TextRun(run);
                const int w = lineWidth_ - before;
                const int available = lineRect_.Width() - carriedOffset_;
                // With 100 available and 70 used, a word of 40 moves to the next line, while one
                // of 120 stays and overflows, since it would fit on no line. With nothing used yet
                // the two width tests cannot both hold, so a word at the start of a line is
                // placed.
                if (first_ && p_.WordWrap && lineWidth_ >= available && w < available) {
                    lineDone_ = true;
                    // Takes the width back and leaves the position before the word, so the next
                    // line begins with it. Leaving the loop here also keeps the word out of the
                    // plain text until then.
                    lineWidth_ = before;
                    break;
                }
                trailing_ = run.back() == ' ' ? Metrics().space : 0;
            }
            // Collected in the measuring pass only, or the text would appear twice. Hidden text is
            // included.
            if (first_)
                out_.StripVal += run;
            pos = runEnd;
        }
        if (pos >= end || text_[pos] != '<')
            continue;
        // Both ends are the text's, not the line's: the part a second pass goes over may end
        // just after a short tag such as "<>".
        if (textEnd_ - pos < 3) {  // "<" and fewer than two characters: the text ends here
            pos = end;
            textEnds_ = true;
            break;
        }
        const size_t gt = text_.find('>', pos + 1);
        if (gt == std::string::npos || gt >= textEnd_) {  // a tag without its ">" swallows the rest
            pos = end;
            textEnds_ = true;
            break;
        }
        Tag(std::string_view(text_).substr(pos + 1, gt - pos - 1));
        // A picture or list item that did not fit stays unread and opens the next line.
        if (!noRoom_)
            pos = gt + 1;
    }
    lineWidth_ -= trailing_;
    out_.XSize = std::max(out_.XSize, lineWidth_ + 2);
    // A focused link that runs on gets a separate frame on this line and is reopened for the next.
    // The 1 added to the left edge is what FinishFocus takes off again.
    if (drawing_ && focusOpen_) {
        FinishFocus();
        focusOpen_ = true;
        focusLeft_ = lineRect_.Left + 1;
    }
    lineWidth = lineWidth_;
    return pos;
}

// One run of text: measured (and hit-tested) or drawn, and added to the line.
void Renderer::TextRun(const std::string& run)
{
    const int h = Metrics().textHeight;
    // Lowered and raised runs ask for a quarter of their height as extra room: 4 pixels for a
    // height of 16.
    if (link_.sub)
        descent_ = std::max(descent_, h / 4);
    if (link_.sup)
        ascent_ = std::max(ascent_, h / 4);
    lineHeight_ = std::max(lineHeight_, h);
    const int w = TextWidth(run);
    if (!drawing_) {
        const int dx = p_.X - lineRect_.Left;
        // The right limit is exclusive, so neighbouring runs do not both claim a point. When
        // painting, text hits come from the measuring pass, because this branch is skipped while
        // drawing.
        if (link_.inLink && dx >= lineWidth_ && dx < lineWidth_ + w) {
            hit_.text = hit_.pending = true;
            hit_.href = link_.href;
        }
        lineWidth_ += w;
        return;
    }
    TRect rr = runRect_;
    // Text stands on the bottom of its rectangle, so moving that edge moves the run: up for raised
    // text, down into the reserved room for lowered text, and up again next to an aligned picture.
    if (link_.sup)
        rr.Bottom -= ascent_;
    if (link_.sub)
        rr.Bottom += descent_;
    rr.Bottom -= baseline_;
    // The shadow is drawn first so that the text covers it, and the font's colour is put back for
    // the run itself.
    if (link_.shadow) {
        TRect sr = rr;
        sr.Left += p_.ShadowOffset;
        sr.Right += p_.ShadowOffset;
        sr.Top += p_.ShadowOffset;
        sr.Bottom += p_.ShadowOffset;
        const TColor color = c_.Font().Color();
        c_.Font().SetColor(p_.ShadowColor);
        c_.DrawText(run, sr, flags_ & ~ui::DT_EXTERNALLEADING);
        c_.Font().SetColor(color);
    }
    // Without wrapping the rectangle ends at the line's right edge, and the ellipsis flag shortens
    // the text to fit. A run with less than a "w" of room left is not drawn at all.
    rr.Right = p_.WordWrap ? rr.Left + w : std::min(rr.Left + w, lineRect_.Right);
    if (p_.WordWrap || rr.Left < lineRect_.Right - Metrics().w)
        c_.DrawText(run, rr, flags_ & ~ui::DT_EXTERNALLEADING);
    // Compares where the two views point, not their characters, so a link's target is copied once
    // however many runs it has.
    if (link_.inLink && counter_ - 1 == p_.FocusLink && focusAnchor_.data() != link_.href.data()) {
        focusAnchor_ = link_.href;
        out_.FocusAnchor = std::string(link_.href);
    }
    if (error_)
        Zigzag(rr);
    // In right-to-left reading the runs are aligned to the right, so the right edge moves inwards;
    // otherwise the left edge moves on.
    if (rtl_) {
        runRect_.Right -= w;
    } else {
        runRect_.Left = rr.Right;
        runRect_.Right = lineRect_.Right;
    }
    lineWidth_ += w;
}

// The red error underline: 1-pixel zigzag in 2-pixel steps below the run.
void Renderer::Zigzag(const TRect& r)
{
    const TColor pen = c_.Pen().Color();
    const int width = c_.Pen().Width();
    c_.Pen().SetColor(ui::clRed);
    c_.Pen().SetWidth(1);
    // Steps back to an even x; the double remainder keeps this right for negative positions too.
    int x = r.Left - (((r.Left % 2) + 2) % 2);
    // The phase depends on the absolute x and not on the run, so the zigzags of neighbouring runs
    // join up. A run at 7 starts at 6 with an offset of 0; one at 4 starts with 2.
    int d = (((x % 4) + 4) % 4) == 0 ? 2 : 0;
    while (x < r.Right) {
        const int next = d == 2 ? 0 : 2;
        c_.Line(x, r.Bottom + d - 1, x + 2, r.Bottom + next - 1);
        x += 2;
        d = next;
    }
    c_.Pen().SetColor(pen);
    c_.Pen().SetWidth(width);
}

// An empty tag, "<>", is dropped without effect.
void Renderer::Tag(std::string_view tag)
{
    if (tag.empty())
        return;
    if (tag[0] == '/')
        CloseTag(tag.substr(1));
    else
        OpenTag(tag);
}

// Most tags are told by their first letter or first two, in either case, so "<PRE>" acts as "<P>".
// Unknown ones are ignored. The method runs in both passes, so effects that belong to painting are
// tied to drawing_.
void Renderer::OpenTag(std::string_view tag)
{
    ui::TFont& font = c_.Font();
    const char second = tag.size() > 1 ? Up(tag[1]) : '\0';
    switch (Up(tag[0])) {
    case 'A': OpenLink(tag); break;
    case 'B':
        if (tag.size() == 1)
            font.SetStyle(font.Style() | ui::fsBold);
        else if (second == 'R') {
            lineDone_ = true;
            if (first_)
                out_.StripVal += '\r';
        } else if (second == 'L') {
            // In the off phase of blinking the text is painted in the brush colour the caller came
            // with. It keeps its width, so nothing else moves.
            if (!p_.Blink)
                font.SetColor(entryBrushColor_);
        } else if (second == 'O')
            Body(tag);
        break;
    case 'I':
        if (tag.size() == 1)
            font.SetStyle(font.Style() | ui::fsItalic);
        else if (second == 'M')
            Picture(tag);
        else if (second == 'N') {
            const auto n = Number(Attribute(tag, "x").value_or(""));
            // Moves forward to a column and not back: at 50, x="120" goes on to 120, but at 130
            // the tag has no effect.
            if (n && lineWidth_ < *n) {
                lineWidth_ = Bounded(*n, 0, MaxOffset);
                runRect_.Left = lineRect_.Left + lineWidth_;
            }
        }
        break;
    case 'U':
        if (tag.size() == 1)
            font.SetStyle(font.Style() | ui::fsUnderline);
        else {
            // Opens a list one level deeper and ends the line, so the first item starts on a new
            // one.
            ++listLevel_;
            lineDone_ = true;
        }
        break;
    case 'S':
        if (tag.size() == 1)
            font.SetStyle(font.Style() | ui::fsStrikeOut);
        else if (EqualsCI(tag, "SUB"))
            link_.sub = true;
        else if (EqualsCI(tag, "SUP"))
            link_.sup = true;
        else if (second == 'H')
            link_.shadow = true;
        break;
    case 'F': OpenFont(tag); break;
    case 'P': Paragraph(tag); break;
    case 'H':
        if (second == 'R')
            Rule(tag);
        else if (second == 'I' && drawing_) {
            SaveBrush(brushBeforeHighlight_);
            fontBeforeHighlight_ = font.Color();
            c_.Brush().SetColor(ui::clHighlight);
            font.SetColor(ui::clHighlightText);
        }
        break;
    case 'L': ListItem(tag); break;
    case 'O':
        if (second == 'F') {
            const int n = Bounded(Number(Attribute(tag, "x").value_or("")).value_or(0), 0, MaxOffset);
            // Acts on this line at once through the two assignments below, and on the following
            // lines through the carried offset.
            newOffset_ = n;
            runRect_.Left = lineRect_.Left + n;
            lineWidth_ = n;
        }
        break;
    case 'R': Rotate(tag); break;
    case 'E':
        if (drawing_)
            error_ = true;
        break;
    // Hidden runs are read but neither measured nor drawn, so they take no room.
    case 'Z': link_.hidden = true; break;
    default: break;
    }
}

void Renderer::CloseTag(std::string_view tag)
{
    if (tag.empty())
        return;
    ui::TFont& font = c_.Font();
    const char second = tag.size() > 1 ? Up(tag[1]) : '\0';
    switch (Up(tag[0])) {
    case 'A': CloseLink(); break;
    case 'B':
        if (tag.size() == 1)
            font.SetStyle(font.Style() & ~ui::fsBold);
        else
            font.SetColor(entryFont_.Color());
        break;
    case 'I': font.SetStyle(font.Style() & ~ui::fsItalic); break;
    case 'U':
        // The level test keeps a list's closing tag without an opener from taking the level below
        // 0; it then just clears the underline.
        if (tag.size() == 1 || listLevel_ == 0)
            font.SetStyle(font.Style() & ~ui::fsUnderline);
        else
            --listLevel_;
        break;
    case 'S':
        if (second == 'U')
            link_.sub = link_.sup = false;
        else if (second == 'H')
            link_.shadow = false;
        else
            font.SetStyle(font.Style() & ~ui::fsStrikeOut);
        break;
    case 'F': CloseFont(); break;
    // Ends the line and the background. Alignment and indent stay until another paragraph tag sets
    // them.
    case 'P':
        lineDone_ = true;
        if (drawing_) {
            RestoreBrush(brushBeforePara_);
            paraBackground_ = false;
        }
        break;
    case 'L': lineDone_ = true; break;
    // Takes effect from the next line, as the current one has already been placed with the old
    // offset.
    case 'O': newOffset_ = 0; break;
    case 'R': Unrotate(); break;
    case 'H':
        if (drawing_) {
            RestoreBrush(brushBeforeHighlight_);
            font.SetColor(fontBeforeHighlight_);
        }
        break;
    case 'E':
        if (drawing_)
            error_ = false;
        break;
    case 'Z': link_.hidden = false; break;
    default: break;
    }
}

// Whether the hover styling applies to the current hyperlink.
void Renderer::OpenLink(std::string_view tag)
{
    // The target is the first quoted string in the tag, whatever attribute it belongs to, and
    // stays empty when there is none. The view points into the laid-out text, which outlives it.
    link_.href = {};
    const size_t q1 = tag.find('"', std::min<size_t>(2, tag.size()));
    if (q1 != std::string_view::npos) {
        const size_t q2 = tag.find('"', q1 + 1);
        link_.href = tag.substr(q1 + 1, q2 == std::string_view::npos ? q2 : q2 - q1 - 1);
    }
    // Tested before the count goes up, so the focused link counts from 0 while the hovered one
    // counts from 1: for the second link the counter is 1 here and 2 below.
    if (drawing_ && counter_ == p_.FocusLink) {
        focusOpen_ = true;
        focusLeft_ = runRect_.Left;
    }
    ++counter_;
    // A maximum, because a link is counted again in the second pass.
    out_.HyperLinks = std::max(out_.HyperLinks, counter_);
    // Without hover style the styling applies to any link; with it, just to the link being
    // hovered.
    const bool styled = !(p_.HoverStyle && counter_ != p_.HoverLink);
    ui::TFont& font = c_.Font();
    if (drawing_ && styled) {
        font.SetStyle(font.Style() | ui::fsUnderline);
        if (p_.HoverColor != ui::clNone) {
            SaveBrush(brushBeforeHover_);
            c_.Brush().SetColor(p_.HoverColor);
        }
        if (p_.HoverFontColor != ui::clNone) {
            fontBeforeHover_ = font.Color();
            font.SetColor(p_.HoverFontColor);
        }
    }
    // The hovered link's font colour was set just above, and the general link colour must not
    // replace it.
    const bool hoverColored = p_.HoverFontColor != ui::clNone && counter_ == p_.HoverLink && p_.HoverStyle;
    if (!p_.FixedColor && !hoverColored)
        font.SetColor(p_.URLColor);
    link_.inLink = true;
    linkStartWidth_ = lineWidth_;
    linkStartedHere_ = true;
}

void Renderer::CloseLink()
{
    ui::TFont& font = c_.Font();
    // The same condition as in OpenLink, and the counter has not moved since, so what was put on
    // there is taken off here.
    if (drawing_ && !(p_.HoverStyle && counter_ != p_.HoverLink)) {
        font.SetStyle(font.Style() & ~ui::fsUnderline);
        if (p_.HoverColor != ui::clNone)
            RestoreBrush(brushBeforeHover_);
        if (p_.HoverFontColor != ui::clNone)
            font.SetColor(fontBeforeHover_);
    }
    if (!p_.FixedColor)
        font.SetColor(entryFont_.Color());
    link_.inLink = false;
    // True for a hit made on an earlier line whose link ends on this one.
    const bool crossLine = linkPending_ && !hit_.closed;
    if (hit_.pending || crossLine) {
        hit_.crossLine = crossLine;
        hit_.pending = false;
        hit_.closed = true;
        hit_.number = counter_;
        // A link that began on an earlier line covers this one from its left edge.
        hit_.from = linkStartedHere_ ? linkStartWidth_ : 0;
        hit_.to = lineWidth_;
    }
    if (drawing_ && focusOpen_ && counter_ - 1 == p_.FocusLink)
        FinishFocus();
}

void Renderer::FinishFocus()
{
    const int bottom = runRect_.Bottom - baseline_;
    // The frame reaches one pixel beyond the link on either side and is as tall as the text of the
    // line's opening font.
    c_.DrawFocusRect(ui::Rect(focusLeft_ - 1, bottom - hgh_, runRect_.Left + 1, bottom));
    focusOpen_ = false;
}

void Renderer::OpenFont(std::string_view tag)
{
    ui::TFont& font = c_.Font();
    if (const auto face = Attribute(tag, "FACE"); face && !face->empty())
        font.SetName(FaceName(*face));
    if (const auto color = ParseColor(Attribute(tag, "COLOR")); color && !p_.FixedColor)
        font.SetColor(*color);
    // Saved and set in the drawing pass alone, where a brush has a visible effect.
    if (const auto back = ParseColor(Attribute(tag, "BGCOLOR")); back && drawing_ && !p_.FixedColor) {
        SaveBrush(brushBeforeFont_);
        c_.Brush().SetColor(*back);
    }
    size_t at = FindName(tag, "SIZE");
    if (at != std::string_view::npos) {
        at = tag.find('=', at);
        // The size is read by hand because it may stand without quotes, as in SIZE=3, which
        // Attribute would return as empty.
        std::string_view v = at == std::string_view::npos ? std::string_view() : tag.substr(at + 1);
        while (!v.empty() && (v.front() == ' ' || v.front() == '"'))
            v.remove_prefix(1);
        const long n = Number(v).value_or(0);
        constexpr int Sizes[] = {8, 10, 12, 14, 16};
        // Sizes 1 to 5 are steps and anything above is in points: 3 gives 12 points, 9 gives 9,
        // and a missing or zero value gives 1.
        font.SetSize(n >= 1 && n <= 5 ? Sizes[n - 1] : Bounded(n, 1, MaxFontPoints));
    }
}

void Renderer::CloseFont()
{
    ui::TFont& font = c_.Font();
    // Goes back to the caller's name and height, not to those of an enclosing font tag. Bold,
    // italic and the other styles are left alone.
    font.SetName(entryFont_.Name());
    font.SetHeight(entryFont_.Height());
    if (drawing_ && !p_.FixedColor) {
        font.SetColor(entryFont_.Color());
        RestoreBrush(brushBeforeFont_);
    }
}

void Renderer::Paragraph(std::string_view tag)
{
    if (const auto a = Attribute(tag, "ALIGN")) {
        if (ContainsCI(*a, "RIGHT"))
            align_ = Align::Right;
        if (ContainsCI(*a, "LEFT"))
            align_ = Align::Left;
        if (ContainsCI(*a, "CENTER"))
            align_ = Align::Center;
    }
    if (const auto n = NumberAttr(tag, "INDENT", 0, MaxOffset))
        indent_ = *n;
    const auto from = ParseColor(Attribute(tag, "BGCOLOR"));
    // Comes after alignment and indent, because Run needs those from the measuring pass to place
    // the line.
    if (!from || !drawing_)
        return;
    paraBackground_ = true;
    if (const auto to = ParseColor(Attribute(tag, "BGCOLORTO"))) {
        DrawGradientBands(c_, *from, *to, true,
                          ui::Rect(p_.R.Left, lineRect_.Top, p_.R.Right, lineRect_.Bottom + 2), 64);
        // The bands leave the brush in the last band's colour, which would show as a box behind
        // the text.
        c_.Brush().SetStyle(ui::bsClear);
        return;
    }
    SaveBrush(brushBeforePara_);
    // The brush keeps this colour after the fill: text is drawn on it, and Line reads it to fill
    // the paragraph's further lines.
    c_.Brush().SetColor(*from);
    const TColor pen = c_.Pen().Color();
    c_.Pen().SetColor(*from);
    c_.Rectangle(ui::Rect(p_.R.Left, lineRect_.Top, p_.R.Right, lineRect_.Bottom));
    c_.Pen().SetColor(pen);
}

void Renderer::Rule(std::string_view tag)
{
    // Set in both passes, so that the measuring pass breaks here even though it draws nothing.
    lineDone_ = true;
    if (!drawing_)
        return;
    const TColor pen = c_.Pen().Color();
    c_.Pen().SetColor(ParseColor(Attribute(tag, "COLOR")).value_or(ui::clBlack));
    c_.Line(lineRect_.Left, runRect_.Bottom + 1, lineRect_.Right, runRect_.Bottom + 1);
    c_.Pen().SetColor(pen);
}

void Renderer::ListItem(std::string_view tag)
{
    const std::string type = Attribute(tag, "TYPE").value_or("");
    const std::optional<TColor> color = ParseColor(Attribute(tag, "COLOR"));
    lineWidth_ += listLevel_ * ListIndent;
    // A second item on one line is refused and read again on the next, so items need no break
    // between them. The indent just added is taken back first.
    if (listItemSeen_ && first_) {
        lineWidth_ -= listLevel_ * ListIndent;
        noRoom_ = true;
        return;
    }
    listItemSeen_ = true;
    // The bullet stands one step left of the text. At level 2 it is 12 pixels in and the text 24,
    // which matches the two steps added to the line's width.
    const int x = runRect_.Left + (listLevel_ - 1) * ListIndent;
    if (drawing_ && !link_.hidden) {
        ui::TFont& font = c_.Font();
        const TColor ink = color.value_or(font.Color());
        if (EqualsCI(type, "SQUARE") || EqualsCI(type, "CIRCLE")) {
            TColor brush;
            SaveBrush(brush);
            const TColor pen = c_.Pen().Color();
            c_.Pen().SetColor(ink);
            c_.Brush().SetColor(ink);
            const TRect b = ui::Rect(x, lineRect_.Top + 2, x + 8, lineRect_.Top + 10);
            if (EqualsCI(type, "SQUARE"))
                c_.Rectangle(b);
            else
                c_.Ellipse(b);
            c_.Pen().SetColor(pen);
            RestoreBrush(brush);
        } else {
            // The bullets of the classic symbol font, in the current font.
            const TColor saved = font.Color();
            if (color)
                font.SetColor(*color);
            TRect r = runRect_;
            r.Left = x;
            c_.DrawText(listLevel_ % 2 == 1 ? "•" : "ο", r, flags_ & ~ui::DT_EXTERNALLEADING);
            font.SetColor(saved);
        }
    }
    runRect_.Left = x + ListIndent;
}

TMarkupImage Renderer::FindPicture(std::string_view tag, std::string_view name)
{
    const auto source = Attribute(tag, name);
    // A missing attribute and an empty one both give an empty picture, so callers need just the
    // one test.
    if (!source || source->empty())
        return {};
    return FindMarkupPicture(p_, *source);
}

void Renderer::DrawPictureAt(const TMarkupImage& pic, const TRect& r, const TRect& clip)
{
    if (p_.Printing) {
        // Printing scales the size but not the position: a picture 100 wide is drawn 150 wide at a
        // factor of 1.5.
        const TRect scaled = ui::Rect(r.Left, r.Top, r.Left + int(std::nearbyint(r.Width() * p_.ResFactor)),
                                      r.Top + int(std::nearbyint(r.Height() * p_.ResFactor)));
        c_.DrawPicture(pic, scaled, clip);
    } else {
        c_.DrawPicture(pic, r, clip);
    }
}

void Renderer::Picture(std::string_view tag)
{
    // Counted before the picture is looked up, so one that cannot be found still keeps its number
    // and the two passes agree.
    ++pictures_;
    const bool alt = FindName(tag, "ALT") != std::string_view::npos && pictures_ == pictureUnderPoint_;
    TMarkupImage pic = FindPicture(tag, alt ? "ALT" : "SRC");
    if (pic.Empty())
        return;
    const int askW = NumberAttr(tag, "WIDTH", 0, MaxPicture).value_or(0);
    const int askH = NumberAttr(tag, "HEIGHT", 0, MaxPicture).value_or(0);
    // Both sides must be given for a stretch; with only one the picture keeps its own size, as a
    // fixed one does in any case.
    const bool stretch = !pic.Fixed && askW >= 1 && askH >= 1;
    const int ppi = c_.PixelsPerInch();
    // Sizes are meant for 96 pixels per inch: 48 becomes 60 on a screen of 120.
    const int pw = ui::MulDiv(stretch ? askW : pic.Width, ppi, 96);
    const int ph = ui::MulDiv(stretch ? askH : pic.Height, ppi, 96);
    // The empty rectangle means no clipping.
    if (drawing_)
        DrawPictureAt(pic, ui::Bounds(runRect_.Left, runRect_.Top, pw, ph), TRect{});
    const int dx = p_.X - lineRect_.Left;
    if (dx > lineWidth_ && dx < lineWidth_ + pw && p_.Y > runRect_.Top && p_.Y < runRect_.Top + ph &&
        link_.inLink) {
        hit_.picture = true;
        out_.AnchorVal = std::string(link_.href);
        pictureUnderPoint_ = pictures_;
    }
    // With 200 available and 150 used, a picture of 80 goes to the next line. One as wide as the
    // line or wider is placed where it is, since a new line would not help.
    if (first_ && lineWidth_ + pw > lineRect_.Width() && pw < lineRect_.Width()) {
        noRoom_ = true;
        // The tag will be read again on the next line and must get the same number there.
        --pictures_;
        return;
    }
    lineWidth_ += pw;
    runRect_.Left += pw;
    lineHeight_ = std::max(lineHeight_, ph);
    if (FindName(tag, "ALIGN") != std::string_view::npos) {
        // The distance the text is lifted above the line's bottom. For a picture 48 high and text
        // of 16, top gives 32 and middle gives 16.
        if (ContainsCI(tag, "\"TOP"))
            baseline_ = lineHeight_ - hgh_;
        else if (ContainsCI(tag, "\"MIDDLE"))
            baseline_ = (lineHeight_ - hgh_) / 2;
    }
    if (FindName(tag, "WRAP") != std::string_view::npos) {
        // The picture no longer counts towards the line's height, so the next line starts one text
        // height further down, beside it.
        lineHeight_ = hgh_;
        baseline_ = 0;
    }
}

// The picture the text's last background tag tiles, when any: the one background a paint shows.
TMarkupImage Renderer::LastTiledBackground()
{
    TMarkupImage last;
    // A "<" with fewer than two characters after it ends the search, by the same rule that Line
    // applies.
    for (size_t lt = text_.find('<'); lt != std::string::npos && text_.size() - lt >= 3;) {
        const size_t gt = text_.find('>', lt + 1);
        if (gt == std::string::npos)
            break;
        const std::string_view tag(text_.data() + lt + 1, gt - lt - 1);
        if (StartsCI(tag, "BO"))
            if (TMarkupImage pic = FindPicture(tag, "BACKGROUND"); !pic.Empty() && !pic.Fixed)
                last = std::move(pic);
        lt = text_.find('<', gt + 1);
    }
    return last;
}

void Renderer::Body(std::string_view tag)
{
    if (!drawing_ || p_.FixedColor)
        return;
    const TRect& outer = p_.R;
    // The second parameter works out the rectangle once the picture, and with it the size, is
    // known; a missing picture is skipped.
    auto one = [&](std::string_view name, auto place) {
        const TMarkupImage pic = FindPicture(tag, name);
        if (!pic.Empty())
            DrawPictureAt(pic, place(pic), outer);
    };
    const TMarkupImage background = FindPicture(tag, "BACKGROUND");
    // A fixed picture is drawn once at the current text position instead of being tiled.
    if (background.Fixed) {
        DrawPictureAt(background, ui::Bounds(runRect_.Left, runRect_.Top, background.Width, background.Height),
                      outer);
    } else if (!background.Empty() && !tiled_) {
        // Each tiling covers the last, so a paint tiles once, with what the last tag shows.
        c_.TilePicture(tiledBackground_, outer);
        tiled_ = true;
    }
    one("BGTOPLEFT", [&](const TMarkupImage& pic) {
        return pic.Fixed ? ui::Bounds(runRect_.Left, runRect_.Top, pic.Width, pic.Height)
                         : ui::Bounds(outer.Left, outer.Top, pic.Width, pic.Height);
    });
    one("BGTOPRIGHT", [&](const TMarkupImage& pic) {
        return pic.Fixed ? ui::Bounds(runRect_.Right - pic.Width, runRect_.Top, pic.Width, pic.Height)
                         : ui::Bounds(outer.Right - pic.Width, outer.Top, pic.Width, pic.Height);
    });
    const auto from = ParseColor(Attribute(tag, "BGCOLOR"));
    if (!from)
        return;
    if (const auto to = ParseColor(Attribute(tag, "BGCOLORTO"))) {
        const auto dir = Attribute(tag, "DIR");
        // Horizontal when no direction is given; any value other than H makes the gradient
        // vertical.
        const bool horizontal = !dir || dir->empty() || EqualsCI(*dir, "H");
        DrawGradientBands(c_, *from, *to, horizontal, outer, 64);
        c_.Brush().SetStyle(ui::bsClear);
        return;
    }
    // Uses the font tag's slot, so a closing font tag also takes this background off the brush.
    SaveBrush(brushBeforeFont_);
    c_.Brush().SetColor(*from);
    const TColor pen = c_.Pen().Color();
    c_.Pen().SetColor(*from);
    c_.Rectangle(ui::Rect(outer.Left - 2, outer.Top, outer.Right, outer.Bottom));
    c_.Pen().SetColor(pen);
}

void Renderer::Rotate(std::string_view tag)
{
    const int degrees = Bounded(Number(Attribute(tag, "a").value_or("")).value_or(0), 0, 360);
    // One stack for each pass: a turn may stay open over several lines, and the passes alternate
    // line by line, so a shared stack would mix their entries.
    turns_[first_ ? 0 : 1].push_back(c_.Font().Orientation());
    // The font takes tenths of a degree: 45 becomes 450.
    c_.Font().SetOrientation(degrees * 10);
}

void Renderer::Unrotate()
{
    std::vector<int>& turns = turns_[first_ ? 0 : 1];
    // A closing tag without an opener leaves the orientation as it is.
    if (turns.empty())
        return;
    c_.Font().SetOrientation(turns.back());
    turns.pop_back();
}

} // namespace

void TMarkupCanvasOn::DrawText(const std::string& text, ui::TRect& r, unsigned flags)
{
    canvas_.DrawText(text, r, flags);
}

void TMarkupCanvasOn::Line(int x1, int y1, int x2, int y2)
{
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
}

void TMarkupCanvasOn::DrawPicture(const TMarkupImage& picture, const ui::TRect& r, const ui::TRect& clip)
{
    if (clip.IsEmpty()) {
        picture.Draw(canvas_, r);
        return;
    }
    const std::optional<ui::TRegion> saved = canvas_.ClipRegion();
    // Intersecting keeps the limits the caller had already set. The earlier region is selected
    // again afterwards, so later drawing is not cut to this rectangle.
    canvas_.IntersectClipRect(clip);
    picture.Draw(canvas_, r);
    canvas_.SelectClipRegion(saved);
}

void TMarkupCanvasOn::TilePicture(const TMarkupImage& picture, const ui::TRect& area)
{
    // A picture may come without a tiling function, and then nothing is drawn.
    if (picture.Tile)
        picture.Tile(canvas_, area);
}

int TMarkupCanvasOn::PixelsPerInch() { return ui::ScreenPixelsPerInch(); }

bool MarkupDrawEx(TMarkupCanvas& canvas, const TMarkupParams& params, TMarkupResult& result)
{
    // A new renderer for each call, so nothing is carried from one paint to the next.
    return Renderer(canvas, params, result).Run();
}

bool MarkupDrawEx(ui::TCanvas& canvas, const TMarkupParams& params, TMarkupResult& result)
{
    TMarkupCanvasOn on(canvas);
    return MarkupDrawEx(on, params, result);
}

namespace {

// Removes every open ... close stretch; false when an opener has no close after it: from there
// on the text stays as it is.
bool RemoveBetween(std::string& s, std::string_view open, std::string_view close)
{
    std::string out;
    size_t pos = 0;
    bool closed = true;
    for (;;) {
        const size_t a = s.find(open, pos);
        if (a == std::string::npos)
            break;
        // The search starts behind the opener, so the two markers cannot overlap.
        const size_t b = s.find(close, a + open.size());
        if (b == std::string::npos) {
            closed = false;
            break;
        }
        out.append(s, pos, a - pos);
        pos = b + close.size();
    }
    // Copies what is left, including an opener that has no close.
    out.append(s, pos, std::string::npos);
    s = std::move(out);
    return closed;
}

} // namespace

std::string MarkupStrip(const std::string& text)
{
    std::string s;
    s.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Must happen before tags are removed, or the breaks would vanish with them. Just these
        // exact four-character forms count, in either case; "<BR/>" is removed like any other tag.
        if (StartsCI(text, "<BR>", i) || StartsCI(text, "<HR>", i)) {
            s += "\r\n";
            i += 4;
        } else {
            s += text[i++];
        }
    }
    // Hidden stretches go first, with their content; once their tags were gone the hidden text
    // could not be told apart. The searches are case-sensitive, hence two of them. The chain stops
    // at the first opener without a close, so an unclosed "<z>" also leaves the remaining tags in
    // the text.
    RemoveBetween(s, "<z>", "</z>") && RemoveBetween(s, "<Z>", "</Z>") && RemoveBetween(s, "<", ">");
    return s;
}
