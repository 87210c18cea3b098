/*
 * Stands in for a real drawing surface by noting each text and shape together with the font, pen
 * and brush in force at that moment. Measuring and drawing share one set of fixed metrics, so
 * layouts come out the same on every machine. Runs and Shapes then turn the notes into short
 * strings that a test can compare.
 */
#include "tests/support/RecordingMarkupCanvas.h"

#include <cstdio>

namespace {

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), so "是A", four bytes long,
// gives 2.
int CodePoints(const std::string& s)
{
    int n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// The digits are not padded: 0xFF becomes "#FF".
std::string Hex(ui::TColor c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%X", c);
    return buf;
}

} // namespace

RecordingMarkupCanvas::RecordingMarkupCanvas()
{
    font.SetName("Tahoma");
    font.SetColor(ui::clBlack);
}

ui::TPoint RecordingMarkupCanvas::TextExtent(const std::string& text)
{
    return {CodePoints(text) * ((font.Style() & ui::fsBold) ? 7 : 6), 13};
}

void RecordingMarkupCanvas::DrawText(const std::string& text, ui::TRect& r, unsigned flags)
{
    const ui::TPoint size = TextExtent(text);
    // A measuring call only resizes the rectangle from its left top corner and leaves no record.
    if (flags & ui::DT_CALCRECT) {
        r.Right = r.Left + size.X;
        r.Bottom = r.Top + size.Y;
        return;
    }
    // The top is worked out from the bottom edge: with r.Bottom 20 and a height of 13, y is 7.
    texts.push_back({text, r.Left, r.Bottom - size.Y, font.Style(), font.Color(),
                     brush.Style() == ui::bsClear ? ui::clNone : brush.Color(), font.Size(),
                     font.Orientation(), font.Name(), flags});
}

void RecordingMarkupCanvas::Record(const std::string& kind, const ui::TRect& r)
{
    shapes.push_back({kind, r, pen.Color(), brush.Style() == ui::bsClear ? ui::clNone : brush.Color()});
}

// A bold black "Hi" at the origin reads "0,0:Hi/b"; the suffixes keep this fixed order, which
// expected strings depend on.
std::string RecordingMarkupCanvas::Runs() const
{
    std::string out;
    for (const Text& t : texts) {
        if (!out.empty())
            out += " | ";
        out += std::to_string(t.x) + "," + std::to_string(t.y) + ":" + t.text;
        if (t.style & ui::fsBold)
            out += "/b";
        if (t.style & ui::fsItalic)
            out += "/i";
        if (t.style & ui::fsUnderline)
            out += "/u";
        if (t.style & ui::fsStrikeOut)
            out += "/s";
        if (t.orientation != 0)
            out += "/r" + std::to_string(t.orientation);
        if (t.color != ui::clBlack)
            out += Hex(t.color);
    }
    return out;
}

std::string RecordingMarkupCanvas::Shapes(const std::string& kind) const
{
    std::string out;
    for (const Shape& s : shapes) {
        if (s.kind != kind)
            continue;
        if (!out.empty())
            out += " | ";
        out += std::to_string(s.r.Left) + "," + std::to_string(s.r.Top) + "," + std::to_string(s.r.Right) +
               "," + std::to_string(s.r.Bottom);
        if (kind == "line")
            out += Hex(s.pen);
        else if (kind == "rect" || kind == "ellipse")
            out += Hex(s.brush);
    }
    return out;
}

// Forgets the records only; font, brush and pen stay as the last drawing left them.
void RecordingMarkupCanvas::Clear()
{
    texts.clear();
    shapes.clear();
}
