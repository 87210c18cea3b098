// The mini-HTML renderer on a recording canvas with fixed metrics (6 pixels a character, 7 bold,
// 13 high): layout, every tag, colours, entities, pictures, hit-testing, malformed mark-up, a
// bounded random loop, MarkupStrip, and a smoke test on a real canvas.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <random>

#include "controls/skinned/MarkupDraw.h"
#include "controls/skinned/PictureContainer.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/FileIcons.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/SystemMetrics.h"
#include "tests/support/ChartTestApp.h"
#include "tests/support/RecordingMarkupCanvas.h"
#include "tests/support/TestImages.h"

namespace {

using Tweak = std::function<void(TMarkupParams&)>;

// Every optional part is added when its field is set, so an expected string that leaves a part out
// also checks that the field stayed empty. For instance "links=1 href=x.htm mouse=1" without "hit"
// says that the outputs were filled in although the call returned false.
std::string Describe(bool hit, const TMarkupResult& r)
{
    // The width holds two pixels more than the text: "Hello world" is 11 characters of 6 pixels,
    // 66, and is reported as w=68. Text that leaves nothing to lay out reports w=0, yet still one
    // line of 13.
    std::string s = "w=" + std::to_string(r.XSize) + " h=" + std::to_string(r.YSize);
    if (r.HyperLinks)
        s += " links=" + std::to_string(r.HyperLinks);
    if (hit)
        s += " hit";
    if (!r.AnchorVal.empty())
        s += " href=" + r.AnchorVal;
    if (!r.FocusAnchor.empty())
        s += " focus=" + r.FocusAnchor;
    // MouseLink counts hyperlinks from 1 and is negative when no text link is under the point. A
    // picture inside a link gives a hit and an href but no mouse part, as the rows with SSYS
    // pictures in a link show.
    if (r.MouseLink >= 0)
        s += " mouse=" + std::to_string(r.MouseLink) + " rect=" + std::to_string(r.HoverRect.Left) + "," +
             std::to_string(r.HoverRect.Top) + "," + std::to_string(r.HoverRect.Right) + "," +
             std::to_string(r.HoverRect.Bottom);
    return s;
}

// The canvas records what is drawn on it, so each drawing that is to be compared needs a Rendered
// of its own; a second call on the same one would add its runs and shapes to the first.
struct Rendered {
    RecordingMarkupCanvas canvas;
    TMarkupResult out;
    bool hit = false;
};

// The defaults are a rectangle of 200 x 100 at the origin and the point -1, -1, which lies outside
// it and so touches no link. The tweak runs last and may override any of this, the rectangle
// included.
TMarkupParams Params(const std::string& text, const Tweak& tweak = {})
{
    TMarkupParams p;
    p.Text = text;
    p.R = ui::Rect(0, 0, 200, 100);
    p.X = p.Y = -1;
    // Many rows give {} for the tweak, and calling an empty std::function throws, so it is tested
    // first.
    if (tweak)
        tweak(p);
    return p;
}

void Render(Rendered& r, const TMarkupParams& p) { r.hit = MarkupDrawEx(r.canvas, p, r.out); }

Tweak NoWrap = [](TMarkupParams& p) { p.WordWrap = false; };
// The right edge is set from the left one, so w is the room for text in pixels. Zero is allowed
// and used by the zero-width row.
Tweak Width(int w) { return [w](TMarkupParams& p) { p.R.Right = p.R.Left + w; }; }
// CheckHotSpot turns the call into a hit test that lays the text out without drawing, so rows
// using this expect no runs. A row that wants both a hit and a drawing sets X and Y alone.
Tweak HitAt(int x, int y) { return [x, y](TMarkupParams& p) { p.X = x; p.Y = y; p.CheckHotSpot = true; }; }
// The second tweak runs after the first and wins where both set the same field. Neither is tested
// for being empty, so a caller with an optional tweak has to guard it. They are captured by value,
// so temporaries may be passed.
Tweak Both(Tweak a, Tweak b) { return [a, b](TMarkupParams& p) { a(p); b(p); }; }

// The last three strings are compared with Describe, the canvas's Runs and StripVal. A run reads
// x,y:text, then /styles and #colour where they differ from plain black. Colours are hexadecimal
// with red in the lowest byte and no leading zeros, so "#FF8000" in the mark-up shows as #80FF; a
// turn is in tenths of a degree, so a="90" shows as r900.
struct Row {
    const char* name;
    std::string text;
    Tweak tweak;
    std::string outputs;
    std::string runs;
    std::string strip;
};

// NoWrap has to stay above the table, as the rows copy it while the file's globals are initialised
// in order. Expected numbers follow from the fixed metrics. With a width of 73, "aaaaa " and
// "bbbbb " take 72 pixels and "ccccc" would end at 102, so it starts the next line at y 13. The
// width is then 68: 11 characters, the trailing space left out, plus 2. Right alignment puts "abc"
// at 200 - 18 = 182, centring puts "abcd" at (200 - 24) / 2 = 88.
const Row Rows[] = {
    // Layout.
    {"empty text", "", {}, "w=0 h=13", "", ""},
    {"only spaces", "   \t ", {}, "w=0 h=13", "", ""},
    {"two words", "Hello world", {}, "w=68 h=13", "0,0:Hello  | 36,0:world", "Hello world"},
    {"wrap before the third word", "aaaaa bbbbb ccccc", Width(73), "w=68 h=26",
     "0,0:aaaaa  | 36,0:bbbbb  | 0,13:ccccc", "aaaaa bbbbb ccccc"},
    {"a word wider than the line starts it", "abcdefgh", Width(20), "w=50 h=13", "0,0:abcdefgh", "abcdefgh"},
    {"a wide word after others stays on the line", "ab abcdefghij", Width(50), "w=80 h=13",
     "0,0:ab  | 18,0:abcdefghij", "ab abcdefghij"},
    {"without wrap one run", "Hello world", NoWrap, "w=68 h=13", "0,0:Hello world", "Hello world"},
    {"without wrap a run within a w of the edge is left out", "abcdef<B>gh</B>", Both(NoWrap, Width(40)),
     "w=52 h=13", "0,0:abcdef", "abcdefgh"},
    {"line spacing", "a<BR>b", [](TMarkupParams& p) { p.LineSpacing = 4; }, "w=8 h=34", "0,4:a | 0,21:b",
     "a\rb"},
    {"text below the rectangle is dropped", "a<BR>b<BR>c", [](TMarkupParams& p) { p.R.Bottom = 30; },
     "w=8 h=26", "0,0:a | 0,13:b", "a\rb\r"},
    {"measuring only lays out everything", "a<BR>b<BR>c",
     [](TMarkupParams& p) { p.R.Bottom = 30; p.CheckHeight = true; }, "w=8 h=39", "", "a\rb\rc"},
    {"CR and LF mixed", "a\r\nb\nc\rd", {}, "w=14 h=39", "0,0:a | 0,13:bc | 0,26:d", "a\rbc\rd"},
    {"field marker", "<#name>x", {}, "w=38 h=13", "0,0:#namex", "#namex"},
    // Styles.
    {"bold italic underline strike", "<B>b</B><I>i</I><U>u</U><S>s</S>n", {}, "w=33 h=13",
     "0,0:b/b | 7,0:i/i | 13,0:u/u | 19,0:s/s | 25,0:n", "biusn"},
    {"closing italic and strike take any ending", "<I>a</Ix><S>b</Sx>c", {}, "w=20 h=13",
     "0,0:a/i | 6,0:b/s | 12,0:c", "abc"},
    {"a tag starting with E is the error line, with F a font", "<Exyz>e</E><Fnord>f</Fnord>", {},
     "w=14 h=13", "0,0:e | 6,0:f", "ef"},
    {"subscript and superscript", "a<SUB>b</SUB>c<SUP>d</SUP>", {}, "w=26 h=19",
     "0,3:a | 6,6:b | 12,3:c | 18,0:d", "abcd"},
    {"SUB only when exact", "a<SUBX>b", {}, "w=14 h=13", "0,0:a | 6,0:b", "ab"},
    {"shadow", "<SHAD>s</SHAD>", [](TMarkupParams& p) { p.ShadowOffset = 2; }, "w=8 h=13",
     "2,2:s#808080 | 0,0:s", "s"},
    {"highlight", "<HI>h</HI>n", {}, "w=14 h=13", "0,0:h#FF00000E | 6,0:n", "hn"},
    {"hidden text", "<Z>hid</Z>vis", {}, "w=20 h=13", "0,0:vis", "hidvis"},
    {"blink in its off phase", "<BLINK>x</BLINK>y", {}, "w=14 h=13", "0,0:x#FFFFFF | 6,0:y", "xy"},
    {"blink visible", "<BLINK>x</BLINK>y", [](TMarkupParams& p) { p.Blink = true; }, "w=14 h=13",
     "0,0:x | 6,0:y", "xy"},
    {"turned text", "<R a=\"90\">x</R>y", {}, "w=14 h=13", "0,0:x/r900 | 6,0:y", "xy"},
    {"font colour and back", "<FONT face=\"Arial\" color=\"#FF8000\">a</FONT>b", {}, "w=14 h=13",
     "0,0:a#80FF | 6,0:b", "ab"},
    {"FACE inside a value is no face", "<FONT color=\"#FACE00\">a</FONT>", {}, "w=8 h=13", "0,0:a#CEFA", "a"},
    // Paragraphs, breaks, rules, lists, offsets.
    {"right aligned paragraph", "<P align=\"right\">abc</P>def", {}, "w=20 h=26", "182,0:abc | 182,13:def",
     "abcdef"},
    {"right alignment ignores one trailing space", "<P align=\"right\">ab </P>", {}, "w=14 h=13", "188,0:ab ",
     "ab "},
    {"centred paragraph", "<P align=\"center\">abcd</P>", {}, "w=26 h=13", "88,0:abcd", "abcd"},
    {"last alignment wins", "<P align=\"rightleft\">ab</P>", {}, "w=14 h=13", "0,0:ab", "ab"},
    {"paragraph indent", "<P indent=\"10\">ab", {}, "w=14 h=13", "10,0:ab", "ab"},
    {"indent beyond the width", "<P indent=\"500\">x", {}, "w=8 h=13", "500,0:x", "x"},
    {"line break", "a<BR>b", {}, "w=8 h=26", "0,0:a | 0,13:b", "a\rb"},
    {"rule", "a<HR color=\"clred\">b", {}, "w=8 h=26", "0,0:a | 0,13:b", "ab"},
    {"list with two items", "<UL><LI>one<LI>two</UL>", {}, "w=32 h=39", "0,13:• | 12,13:one | 0,26:• | 12,26:two",
     "onetwo"},
    {"second list level", "<UL><UL><LI>x", {}, "w=32 h=39", "12,26:ο | 24,26:x", "x"},
    {"coloured bullet", "<UL><LI color=\"clred\">a", {}, "w=20 h=26", "0,13:•#FF | 12,13:a", "a"},
    {"more list ends than starts turn underline off", "<U>a</UL></UL>b", {}, "w=14 h=13", "0,0:a/u | 6,0:b",
     "ab"},
    {"pen moved in", "<IN x=\"30\">a", {}, "w=38 h=13", "30,0:a", "a"},
    {"offset carried to the next line", "<OF x=\"20\">a<BR>b", {}, "w=28 h=26", "20,0:a | 20,13:b", "a\rb"},
    {"offset ended", "<OF x=\"20\">a</O><BR>b", {}, "w=28 h=26", "20,0:a | 0,13:b", "a\rb"},
    {"a huge indent leaves no room, the next line takes the run", "<IN x=\"99999999999\">a<OF x=\"99999999999\">", {}, "w=65537 h=26",
     "0,13:a", "a"},
    // Hyperlinks.
    {"hyperlink drawn", "go <A href=\"x.htm\">here</A> now", {}, "w=68 h=13 links=1",
     "0,0:go  | 18,0:here/u#FF0000 | 42,0:  | 48,0:now", "go here now"},
    {"hyperlink hit", "go <A href=\"x.htm\">here</A> now", HitAt(20, 5),
     "w=68 h=13 links=1 hit href=x.htm mouse=1 rect=18,0,42,13", "", "go here now"},
    {"hyperlink hit needs the line's height", "go <A href=\"x.htm\">here</A> now", HitAt(20, 13),
     "w=68 h=13 links=1", "", "go here now"},
    {"hyperlink on an earlier line is not under a point below",
     "<A href=\"x\">here</A><BR>plain", HitAt(5, 20), "w=32 h=26 links=1", "", "here\rplain"},
    {"measuring only writes the outputs but no hit", "go <A href=\"x.htm\">here</A>",
     [](TMarkupParams& p) { p.X = 20; p.Y = 5; p.CheckHeight = true; },
     "w=44 h=13 links=1 href=x.htm mouse=1 rect=18,0,42,13", "", "go here"},
    {"a point away from links", "plain text", HitAt(5, 5), "w=62 h=13", "", "plain text"},
    {"hyperlink across lines", "<A href=\"l\">aaaa bbbb</A>", Both(Width(40), HitAt(3, 5)),
     "w=26 h=26 links=1 hit href=l mouse=1 rect=0,13,24,26", "", "aaaa bbbb"},
    {"href keeps its case", "<a HREF=\"File.TXT\">f</a>", HitAt(2, 5),
     "w=8 h=13 links=1 hit href=File.TXT mouse=1 rect=0,0,6,13", "", "f"},
    {"closing hyperlink without an opener", "</A>x", {}, "w=8 h=13", "0,0:x", "x"},
    {"focus hyperlink", "<A href=\"f\">x</A>", [](TMarkupParams& p) { p.FocusLink = 0; }, "w=8 h=13 links=1 focus=f",
     "0,0:x/u#FF0000", "x"},
    {"hover only: the hover hyperlink alone styled",
     "<A href=\"1\">a</A><A href=\"2\">b</A>",
     [](TMarkupParams& p) { p.HoverStyle = true; p.HoverLink = 2; p.HoverFontColor = ui::clRed; },
     "w=14 h=13 links=2", "0,0:a#FF0000 | 6,0:b/u#FF", "ab"},
    {"fixed colours", "<A href=\"1\">a</A><FONT color=\"clred\">b</FONT>", [](TMarkupParams& p) { p.FixedColor = true; },
     "w=14 h=13 links=1", "0,0:a/u | 6,0:b", "ab"},
    // Entities.
    {"ampersand entity", "a &amp; b", {}, "w=32 h=13", "0,0:a  | 12,0:&  | 24,0:b", "a & b"},
    {"ampersand entity with a lone ampersand", "a & b &amp; c", {}, "w=56 h=13",
     "0,0:a  | 12,0:&  | 24,0:b  | 36,0:&  | 48,0:c", "a & b & c"},
    {"entities decoded once", "&AMP;lt;", {}, "w=26 h=13", "0,0:&lt;", "&lt;"},
    {"less-than entity opens no tag", "&lt;B&gt;x", {}, "w=26 h=13", "0,0:<B>x", "<B>x"},
    {"whole-text entities", "&quot;&Sect;&permil;&REG;&copy;&para;&trade;&euro;&nbsp;x", {}, "w=62 h=13",
     "0,0:\"§‰®©¶™€ x", "\"§‰®©¶™€ x"},
    // Malformed mark-up.
    {"a lone less-than", "<", {}, "w=2 h=13", "", ""},
    {"less-than with one character ends the text", "a<b", {}, "w=8 h=13", "0,0:a", "a"},
    {"less-than and a letter", "<a", {}, "w=2 h=13", "", ""},
    {"tag without its end swallows the rest", "x<B and more", {}, "w=8 h=13", "0,0:x", "x"},
    {"closing turn without a turn", "</R>x", {}, "w=8 h=13", "0,0:x", "x"},
    {"turns never closed", "<R a=\"90\"><R a=\"45\">x", {}, "w=8 h=13", "0,0:x/r450", "x"},
    {"unquoted attributes have no value", "<FONT color=clred size=20>x", {}, "w=8 h=13", "0,0:x", "x"},
    {"bad hex colour is a name, unknown is black", "<FONT color=\"#GGHHII\">x", {}, "w=8 h=13", "0,0:x", "x"},
    {"zero-width rectangle", "ab cd", Width(0), "w=32 h=13", "0,0:ab  | 18,0:cd", "ab cd"},
    {"negative rectangle", "ab<BR>cd", [](TMarkupParams& p) { p.R = ui::Rect(0, 0, -10, -10); }, "w=14 h=13",
     "0,0:ab", "ab\r"},
    {"only tags", "<B><I></I></B>", {}, "w=2 h=13", "", ""},
    {"unknown tags skipped", "<Q>a<CODE>b<9>c<>d", {}, "w=26 h=13", "0,0:a | 6,0:b | 12,0:c | 18,0:d", "abcd"},
};

// Each row runs as a test of its own, so one wrong row doesn't hide the others and a single one
// can be picked with a name filter.
class MarkupTable : public ::testing::TestWithParam<Row> {};

// The three checks are EXPECTs, so a change in layout shows its effect on the sizes, the drawn
// runs and the stripped text in one go. StripVal is gathered during layout and is filled in by
// measuring and hit-testing too.
TEST_P(MarkupTable, LaysOutDrawsAndHitTests)
{
    const Row& row = GetParam();
    Rendered r;
    Render(r, Params(row.text, row.tweak));
    EXPECT_EQ(Describe(r.hit, r.out), row.outputs);
    EXPECT_EQ(r.canvas.Runs(), row.runs);
    EXPECT_EQ(r.out.StripVal, row.strip);
}

// GoogleTest finds this function through the namespace of Row, so the two have to stay in the same
// one. Without it a failing row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// GoogleTest takes only letters, digits and underscores in a test name, so "a lone less-than"
// becomes a_lone_less_than. Names must also be unique: two rows whose names differ only in
// punctuation would collide.
std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    std::string s;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char* c = info.param.name; *c; ++c)
        s += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Rows, MarkupTable, ::testing::ValuesIn(Rows), RowName);

// Shapes lists the recorded shapes of one kind as left,top,right,bottom#colour. The error line is
// a zigzag of 2-pixel steps between y 14 and y 12, so a run of 6 pixels takes three strokes; after
// "x" the same strokes start at 6.
TEST(MarkupDraw, ShapesOfRulesBulletsBackgroundsAndTheErrorLine)
{
    struct Case {
        std::string text, kind, shapes;
    } cases[] = {
        {"a<HR color=\"clred\">b", "line", "0,14,200,14#FF"},
        {"a<HR>b", "line", "0,14,200,14#0"},
        {"<Exyz>e</E>", "line", "0,14,2,12#FF | 2,12,4,14#FF | 4,14,6,12#FF"},
        {"x<E>e</E>", "line", "6,12,8,14#FF | 8,14,10,12#FF | 10,12,12,14#FF"},
        {"<UL><LI type=\"square\" color=\"clred\">a", "rect", "0,15,8,23#FF"},
        {"<UL><LI type=\"CIRCLE\">a", "ellipse", "0,15,8,23#0"},
        {"<BODY bgcolor=\"clyellow\">x", "rect", "-2,0,200,100#FFFF"},
        {"<P bgcolor=\"clsilver\">p</P>q", "rect", "0,0,200,13#C0C0C0"},
        {"<A href=\"f\">x</A>", "focus", "-1,0,7,13"},
    };
    for (const Case& c : cases) {
        Rendered r;
        // The focus is on the first link, counted from 0, in every case; it matters just to the
        // one with a link, whose frame is the 6-pixel run widened by one pixel on either side.
        Render(r, Params(c.text, [](TMarkupParams& p) { p.FocusLink = 0; }));
        EXPECT_EQ(r.canvas.Shapes(c.kind), c.shapes) << c.text;
    }
}

// The colour of band i is the start plus i/64 of the way to the end, rounded. With red going from
// 0 to 252, band 1 has 3.94, so 4, and band 63 has 248; the end colour itself is not reached.
TEST(MarkupDraw, BodyAndParagraphGradientsDrawSixtyFourBands)
{
    Rendered r;
    r.canvas.ppi = 96;
    Render(r, Params("<BODY bgcolor=\"#000000\" bgcolorto=\"#FC0000\" dir=\"v\">x"));
    ASSERT_EQ(r.canvas.shapes.size(), 64u);
    // Top to bottom over 100 pixels: band i from round(i * 100 / 64), 2 pixels long.
    EXPECT_EQ(r.canvas.shapes[0].r, ui::Rect(0, 0, 200, 2));
    EXPECT_EQ(r.canvas.shapes[1].r, ui::Rect(0, 2, 200, 4));
    EXPECT_EQ(r.canvas.shapes[63].r, ui::Rect(0, 98, 200, 100));
    EXPECT_EQ(r.canvas.shapes[1].brush, ui::RGB(4, 0, 0));
    EXPECT_EQ(r.canvas.shapes[63].brush, ui::RGB(248, 0, 0));

    // Without dir="v" the bands run from left to right. Over 200 pixels they are 3.125 apart and 4
    // wide: band 1 starts at round(3.125) = 3 and ends at 7. The length is rounded up so that
    // neighbours overlap and leave no gap.
    Rendered h;
    Render(h, Params("<BODY bgcolor=\"#000000\" bgcolorto=\"#FC0000\">x"));
    ASSERT_EQ(h.canvas.shapes.size(), 64u);
    EXPECT_EQ(h.canvas.shapes[1].r, ui::Rect(3, 0, 7, 100));

    // A paragraph's gradient covers its line rather than the rectangle. It is 15 pixels high here,
    // two more than the 13 that a plain paragraph background takes.
    Rendered p;
    Render(p, Params("<P bgcolor=\"clblack\" bgcolorto=\"clwhite\">p</P>"));
    ASSERT_EQ(p.canvas.shapes.size(), 64u);
    EXPECT_EQ(p.canvas.shapes[0].r, ui::Rect(0, 0, 4, 15));
    EXPECT_EQ(p.canvas.shapes[0].brush, ui::clBlack);
}

// Sizes 1 to 5 are steps that stand for 8 to 16 points, two points apart; larger ones such as 20
// are points already. The ends are held at 1 and 400, and -3 gives the same 12 as 3.
TEST(MarkupDraw, FontSizesFromTheSizeAttribute)
{
    const std::pair<std::string, int> cases[] = {{"1", 8},   {"2", 10}, {"3", 12},     {"4", 14},  {"5", 16},
                                                 {"20", 20}, {"0", 1},  {"-3", 12},    {"99999", 400},
                                                 {"\"3\"", 12}};
    for (const auto& [value, points] : cases) {
        Rendered r;
        Render(r, Params("<FONT size=" + value + ">a</FONT>b"));
        ASSERT_EQ(r.canvas.texts.size(), 2u) << value;
        EXPECT_EQ(r.canvas.texts[0].size, points) << value;
        // The second run follows the closing tag and must be back at the canvas's own size. The
        // comparison is made after the call, so the size expected is the one the renderer left on
        // the canvas.
        EXPECT_EQ(r.canvas.texts[1].size, r.canvas.font.Size()) << value;
    }
}

// The value is read from mark-up as red, green, blue but kept with red in the lowest byte, so
// "#123456" becomes 0x563412. System colours have to arrive as their symbolic constants, not as
// resolved RGB values.
TEST(MarkupDraw, EveryColourNameHexInEitherCaseUnknownAndEmpty)
{
    const std::pair<std::string, ui::TColor> cases[] = {
        {"clred", 0x0000FF},   {"clblack", 0},        {"clblue", 0xFF0000},    {"clgreen", 0x008000},
        {"claqua", 0xFFFF00},  {"clyellow", 0x00FFFF}, {"clfuchsia", 0xFF00FF}, {"clwhite", 0xFFFFFF},
        {"cllime", 0x00FF00},  {"clsilver", 0xC0C0C0}, {"clgray", 0x808080},    {"clolive", 0x008080},
        {"clnavy", 0x800000},  {"clpurple", 0x800080}, {"clteal", 0x808000},    {"CLMAROON", 0x000080},
        {"clbackground", ui::clBackground},   {"clactivecaption", ui::clActiveCaption},
        {"clinactivecaption", ui::clInactiveCaption}, {"clmenu", ui::clMenu}, {"clwindow", ui::clWindow},
        {"clwindowframe", ui::clWindowFrame}, {"clmenutext", ui::clMenuText},
        {"clwindowtext", ui::clWindowText},   {"clcaptiontext", ui::clCaptionText},
        {"clactiveborder", ui::clActiveBorder}, {"clinactiveborder", ui::clInactiveBorder},
        {"clappworkspace", ui::clAppWorkSpace}, {"clhighlight", ui::clHighlight},
        {"clhighlighttext", ui::clHighlightText}, {"clbtnface", ui::clBtnFace},
        {"clbtnshadow", ui::clBtnShadow},     {"clgraytext", ui::clGrayText}, {"clbtntext", ui::clBtnText},
        {"clinactivecaptiontext", ui::clInactiveCaptionText}, {"clbtnhighlight", ui::clBtnHighlight},
        {"cl3ddkshadow", ui::cl3DDkShadow},   {"cl3dlight", ui::cl3DLight}, {"clinfotext", ui::clInfoText},
        {"ClInfoBk", ui::clInfoBk},           {"#123456", 0x563412},  {"#abcdef", 0xEFCDAB},
        {"nocolour", 0},                      {"#GGHHII", 0}};
    for (const auto& [name, value] : cases) {
        Rendered r;
        // The font starts out green so that an unknown name, which gives black, can be told from a
        // colour that was not applied at all.
        r.canvas.font.SetColor(ui::clGreen);
        Render(r, Params("<FONT color=\"" + name + "\">x"));
        ASSERT_EQ(r.canvas.texts.size(), 1u) << name;
        EXPECT_EQ(r.canvas.texts[0].color, value) << name;
    }
    // An empty value differs from an unknown one: it leaves the font's colour alone, so the text
    // stays green rather than turning black.
    Rendered unset;
    unset.canvas.font.SetColor(ui::clGreen);
    Render(unset, Params("<FONT color=\"\">x"));
    EXPECT_EQ(unset.canvas.texts[0].color, ui::clGreen);
}

// ReadingOrder asks for right-to-left in both rounds, and the two flags have to follow the system
// setting alone.
TEST(MarkupDraw, RightToLeftOnlyOnARightToLeftSystemWhenAsked)
{
    for (const bool system : {false, true}) {
        ui::SetSystemRightToLeft(system);
        Rendered r;
        Render(r, Params("ab cd", [](TMarkupParams& p) { p.ReadingOrder = 1; }));
        ASSERT_EQ(r.canvas.texts.size(), 2u);
        EXPECT_EQ(bool(r.canvas.texts[0].flags & ui::DT_RTLREADING), system);
        EXPECT_EQ(bool(r.canvas.texts[0].flags & ui::DT_RIGHT), system);
    }
    // The setting is global to the process, so the override is taken away before the next check
    // and before other tests run.
    ui::SetSystemRightToLeft(std::nullopt);
    Rendered plain;
    Render(plain, Params("ab", NoWrap));
    // The ellipsis flag is masked out here and checked by itself below, so the comparison still
    // names the exact set of the remaining flags.
    EXPECT_EQ(plain.canvas.texts[0].flags & ~unsigned(ui::DT_END_ELLIPSIS),
              ui::DT_SINGLELINE | ui::DT_BOTTOM | ui::DT_EXPANDTABS | ui::DT_NOPREFIX);
    EXPECT_TRUE(plain.canvas.texts[0].flags & ui::DT_END_ELLIPSIS);
}

// The picture sources: file icons of 16 pixels ("SSYS:") and 32 ("LSYS:"), where names starting
// with "none" have no icon and "zero" one of no width; an image list of two 10 x 12 pictures, red
// and blue; a container with "pic", a 20 x 8 green picture, and "empty", a picture without bytes.
class MarkupPictures : public ::testing::Test {
protected:
    // Each test gets fresh sources. The icon provider is process-wide and captures this fixture,
    // so it must be removed again in TearDown.
    void SetUp() override
    {
        EnsureChartTestApp();
        ui::SetFileIconProvider([this](const std::string& name, int size, ui::TBitmap& icon) {
            // The name arrives without its "SSYS:" or "LSYS:" prefix and is noted even when no
            // icon follows, so a test can check what was asked for and in which order.
            asked.push_back(name);
            if (name.rfind("none", 0) == 0)
                return false;
            // "zero" reports success with an icon of no width. This is a different path from
            // "none", which reports failure, and both must leave the line as if there were no
            // picture.
            icon.SetSize(name == "zero" ? 0 : size, size);
            return true;
        });
        // The size has to be set before the strip is added, since it is what splits the 20 x 12
        // strip into two pictures: index 0 red, index 1 blue, and index 2 already out of range.
        list.SetSize(10, 12);
        ui::TBitmap strip(20, 12);
        strip.Canvas().Brush().SetColor(ui::clRed);
        strip.Canvas().FillRect(ui::Rect(0, 0, 10, 12));
        strip.Canvas().Brush().SetColor(ui::clBlue);
        strip.Canvas().FillRect(ui::Rect(10, 0, 20, 12));
        list.Add(strip);
        AddPicture("pic", 20, 8, QColor(0, 255, 0));
        container.Items().Add()->SetName("empty");
    }
    // A one-colour PNG of w x h in the container.
    void AddPicture(const std::string& name, int w, int h, const QColor& colour)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        // The picture goes through encoded PNG bytes because the item is loaded from a stream,
        // which also exercises decoding as a stored picture would.
        ui::TMemoryStream png;
        png.SetBytes(testimages::Encode(image, "png"));
        TPictureItem* item = container.Items().Add();
        item->SetName(name);
        item->Picture().LoadFromStream(png);
    }
    // The provider's lambda holds a pointer to this fixture, so leaving it installed would let a
    // later test call into a destroyed object.
    void TearDown() override { ui::SetFileIconProvider({}); }
    // The tweak hands out pointers to the fixture's members, so it must not be used after the
    // test. All renders of one test share the same cache, which the cache test relies on.
    Tweak Sources()
    {
        return [this](TMarkupParams& p) {
            p.Images = &list;
            p.PictureContainer = &container;
            p.PictureCache = &cache;
        };
    }
    std::vector<std::string> asked;
    ui::TCustomImageList list;
    TPictureContainer container;
    TMarkupPictureCache cache;
};

// Texts whose drawing and hit test must go as far as their measuring: the measured height, the
// drawn height and the hit-tested height are one, the last line is drawn, and the point given
// (on the last line) finds its hyperlink or none. An empty tag "<>" is a tag like any other, also
// when it is the last thing a line takes.
TEST_F(MarkupPictures, MeasuringDrawingAndHitTestingGoEqually)
{
    // At 150 pixels a line holds 25 characters. The fourth line is "show the signal again.":
    // "signal" spans x 54 to 90 and "again." starts at 16 * 6 = 96. The point 60, 44 is inside the
    // link, as that line runs from y 39 to 52.
    const std::string setGain = "Set the gain to a value <> 0 dB to unmute the output; the meters then show the "
                                "<A href=\"mute\">signal</A> again.";
    struct Case {
        std::string text;
        Tweak tweak;
        int height;
        std::string lastRun;
        std::string href;  // under the point
    } cases[] = {
        {"aaaa bbbb<>cccc dddd eeee ffff", Width(40), 78, "0,65:ffff", ""},
        {setGain, Both(Width(150), HitAt(60, 44)), 52, "96,39:again.", "mute"},  // the link on line 4
        {"aaaa<>b<BR>cc", Width(30), 39, "0,26:cc", ""},
        {"aaaa<><IMG src=\"SSYS:x\">bb", Both(NoWrap, Width(30)), 29, "16,16:bb", ""},
        {"<UL><LI>one<><LI>two</UL>", {}, 39, "12,26:two", ""},
        {"ab<><BR>cd", {}, 26, "0,13:cd", ""},
        {"a<>", {}, 13, "0,0:a", ""},
        {"<>", {}, 13, "", ""},
        {"aaaa bbbb<x", Width(40), 26, "0,13:bbbb", ""},  // a "<" and one character do end the text
    };
    for (const Case& c : cases) {
        // The bottom is moved after the row's own tweak, so no line is dropped for lack of height;
        // otherwise drawing could stop early and the three heights would differ for that reason
        // alone.
        const Tweak tall = [&](TMarkupParams& p) {
            Sources()(p);
            if (c.tweak)
                c.tweak(p);
            p.R.Bottom = 1000;
        };
        Rendered measured, drawn, hitTested;
        Render(measured, Params(c.text, Both(tall, [](TMarkupParams& p) { p.CheckHeight = true; })));
        // Some rows use HitAt, which switches hit-testing on, so the drawing pass has to switch it
        // off again after them or nothing would be drawn.
        Render(drawn, Params(c.text, Both(tall, [](TMarkupParams& p) { p.CheckHotSpot = false; })));
        Render(hitTested, Params(c.text, Both(tall, [](TMarkupParams& p) { p.CheckHotSpot = true; })));
        EXPECT_EQ(measured.out.YSize, c.height) << c.text;
        EXPECT_EQ(drawn.out.YSize, c.height) << c.text;
        EXPECT_EQ(hitTested.out.YSize, c.height) << c.text;
        const std::string runs = drawn.canvas.Runs();
        // Runs are joined by " | ", so the last one starts two characters after the last bar. With
        // one run or none there is no bar and the whole string is taken.
        EXPECT_EQ(runs.substr(runs.rfind('|') == std::string::npos ? 0 : runs.rfind('|') + 2), c.lastRun) << c.text;
        EXPECT_EQ(hitTested.hit, !c.href.empty()) << c.text;
        EXPECT_EQ(hitTested.out.AnchorVal, c.href) << c.text;
    }
}

// A picture moves the text after it by its width: "a" ends at 6, the 10-pixel list picture at 16,
// where "b" starts. List pictures keep their size whatever WIDTH and HEIGHT say. The container's
// picture is resized when both are given; with WIDTH alone it stays 20 x 8. A source that yields
// nothing takes no room, so the width falls back to 14.
TEST_F(MarkupPictures, EverySourceTakesItsRoomOrNone)
{
    struct Case {
        std::string text;
        std::string outputs, runs, pictures;
    } cases[] = {
        {"a<IMG src=\"IDX:1\">b", "w=24 h=13", "0,0:a | 16,0:b", "6,0,16,12"},
        {"a<IMG src=\"idx:0\" width=\"30\" height=\"30\">b", "w=24 h=13", "0,0:a | 16,0:b", "6,0,16,12"},
        {"a<IMG src=\"IDX:2\">b", "w=14 h=13", "0,0:a | 6,0:b", ""},
        {"a<IMG src=\"IDX:x\">b", "w=14 h=13", "0,0:a | 6,0:b", ""},
        {"a<IMG src=\"Pic\">b", "w=34 h=13", "0,0:a | 26,0:b", "6,0,26,8"},
        {"a<IMG src=\"pic\" width=\"20\" height=\"15\">b", "w=34 h=15", "0,2:a | 26,2:b", "6,0,26,15"},
        {"a<IMG src=\"pic\" width=\"30\">b", "w=34 h=13", "0,0:a | 26,0:b", "6,0,26,8"},
        {"a<IMG src=\"nope\">b", "w=14 h=13", "0,0:a | 6,0:b", ""},
        {"a<IMG src=\"empty\">b", "w=14 h=13", "0,0:a | 6,0:b", ""},
        {"a<IMG src=\"SSYS:zero\">b", "w=14 h=13", "0,0:a | 6,0:b", ""},
        {"a<IMG src=\"C:pic\">b", "w=14 h=13", "0,0:a | 6,0:b", ""},
        {"a<IMG src=\"RES://SKGRPC\">b", "w=27 h=13", "0,0:a | 19,0:b", "6,0,19,13"},
        {"a<IMG src=\"https://example.invalid/a.png\">b", "w=14 h=13", "0,0:a | 6,0:b", ""},
        {"<BODY background=\"pic\">x", "w=8 h=13", "0,0:x", ""},
        {"<BODY bgtopright=\"pic\">x", "w=8 h=13", "0,0:x", "20,0,40,8"},
        {"<BODY background=\"IDX:0\">x", "w=8 h=13", "0,0:x", "0,0,10,12"},
    };
    for (const Case& c : cases) {
        Rendered r;
        // The small rectangle makes the background cases easy to tell apart: the 20-pixel picture
        // at the top right lands on x 20 to 40, and "pic" as background doesn't appear under
        // "picture" because it is recorded as a tile.
        Render(r, Params(c.text, Both(Sources(), [](TMarkupParams& p) { p.R = ui::Rect(0, 0, 40, 16); })));
        EXPECT_EQ(Describe(r.hit, r.out), c.outputs) << c.text;
        EXPECT_EQ(r.canvas.Runs(), c.runs) << c.text;
        EXPECT_EQ(r.canvas.Shapes("picture"), c.pictures) << c.text;
    }
    // Params sets none of the three sources here, and each kind of picture must then be skipped
    // without taking room: two characters and the 2 extra pixels make 14.
    Rendered none;
    Render(none, Params("a<IMG src=\"IDX:0\"><IMG src=\"pic\"><IMG src=\"RES://SKGRPC\">b"));
    EXPECT_EQ(none.out.XSize, 14);  // without a list, a container or a cache
}

// The cache keeps one picture per address: the resource found again by its ID, the web address
// (never downloaded) by the address it waits for.
TEST_F(MarkupPictures, TheCacheLoadsEachAddressOnce)
{
    // Three paints ask for two addresses each, and the shared cache must still hold two entries
    // rather than six. The web picture stays in its waiting state between paints and is not added
    // again.
    for (int i = 0; i < 3; ++i) {
        Rendered r;
        Render(r, Params("<IMG src=\"RES://SKGRPC\"><IMG src=\"http://example.invalid/a.png\">", Sources()));
    }
    ASSERT_EQ(cache.Count(), 2);
    EXPECT_EQ(cache.Items(0)->ID(), "RES://SKGRPC");
    EXPECT_TRUE(cache.Items(1)->Downloading());
}

// Drawn on a real canvas: the list's pictures in their colours, at their size or stretched when
// printed, and the container's picture at its size or stretched to WIDTH x HEIGHT.
TEST_F(MarkupPictures, PicturesReachTheCanvas)
{
    // The white ground makes unpainted pixels recognisable. The four pictures stand side by side
    // from x 0, 10, 20 and 40, so the stretched one covers x 40 to 80 and y 0 to 16, which is
    // where the samples below are taken.
    ui::TBitmap bitmap(200, 60);
    bitmap.Canvas().Brush().SetColor(ui::clWhite);
    bitmap.Canvas().FillRect(ui::Rect(0, 0, 200, 60));
    TMarkupResult out;
    MarkupDrawEx(bitmap.Canvas(),
                 Params("<IMG src=\"IDX:0\"><IMG src=\"IDX:1\"><IMG src=\"pic\"><IMG src=\"pic\" width=\"40\" "
                        "height=\"16\">",
                        Sources()),
                 out);
    // Printed at a factor of 2 the 10 x 12 picture covers x 0 to 20 and y 30 to 54. Pixel 19, 53
    // is thus in its last column and row, and 21, 53 is just past it.
    TMarkupParams printed = Params("<IMG src=\"IDX:1\">", Sources());
    printed.R = ui::Rect(0, 30, 200, 60);
    printed.Printing = true;
    printed.ResFactor = 2.0;
    MarkupDrawEx(bitmap.Canvas(), printed, out);
    const QImage& img = bitmap.Image();
    auto at = [&](int x, int y) { return img.pixelColor(x, y); };
    EXPECT_EQ(at(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(at(15, 5), QColor(0, 0, 255));
    EXPECT_EQ(at(25, 5), QColor(0, 255, 0));
    EXPECT_EQ(at(39, 9), QColor(255, 255, 255));  // below the 8-pixel picture
    EXPECT_EQ(at(75, 14), QColor(0, 255, 0));     // stretched to 40 x 16
    EXPECT_EQ(at(19, 53), QColor(0, 0, 255));     // printed twice as large
    EXPECT_EQ(at(21, 53), QColor(255, 255, 255));
}

// By default text stands on the bottom of the picture's line: 16 - 13 = 3 for a small icon, 32 -
// 13 = 19 for a large one. With "wrap" the picture doesn't raise the line, which stays 13 high. In
// 30 pixels "aaa" and the icon would need 34, so the icon moves to the next line. A linked picture
// is hit during drawing too, not just in a hit test.
TEST_F(MarkupPictures, PlacedOnTheLineAlignedAndHitTested)
{
    struct Case {
        std::string text;
        Tweak tweak;
        std::string outputs, runs, pictures;
    } cases[] = {
        {"a<IMG src=\"SSYS:x.txt\">b", {}, "w=30 h=16", "0,3:a | 22,3:b", "6,0,22,16"},
        {"a<IMG src=\"LSYS:x.txt\">b", {}, "w=46 h=32", "0,19:a | 38,19:b", "6,0,38,32"},
        {"a<IMG src=\"SSYS:x\" align=\"middle\">b", {}, "w=30 h=16", "0,2:a | 22,2:b", "6,0,22,16"},
        {"a<IMG src=\"SSYS:x\" align=\"top\">b", {}, "w=30 h=16", "0,0:a | 22,0:b", "6,0,22,16"},
        {"a<IMG src=\"SSYS:x\" wrap>b", {}, "w=30 h=13", "0,0:a | 22,0:b", "6,0,22,16"},
        {"a<IMG src=\"SSYS:none\">b", {}, "w=14 h=13", "0,0:a | 6,0:b", ""},
        {"a<IMG src=\"\">b", {}, "w=14 h=13", "0,0:a | 6,0:b", ""},
        {"a<IMG>b", {}, "w=14 h=13", "0,0:a | 6,0:b", ""},
        {"aaa<IMG src=\"SSYS:x\">", Width(30), "w=20 h=29", "0,0:aaa", "0,13,16,29"},
        {"<A href=\"p\"><IMG src=\"SSYS:x\"></A>", HitAt(5, 5), "w=18 h=16 links=1 hit href=p", "", ""},
        {"<A href=\"p\"><IMG src=\"SSYS:x\"></A>", [](TMarkupParams& p) { p.X = 5; p.Y = 5; },
         "w=18 h=16 links=1 hit href=p", "", "0,0,16,16"},
        {"<IMG src=\"SSYS:x\">", [](TMarkupParams& p) { p.X = 5; p.Y = 5; }, "w=18 h=16", "", "0,0,16,16"},
    };
    for (const Case& c : cases) {
        Rendered r;
        Render(r, Params(c.text, c.tweak));
        EXPECT_EQ(Describe(r.hit, r.out), c.outputs) << c.text;
        EXPECT_EQ(r.canvas.Runs(), c.runs) << c.text;
        EXPECT_EQ(r.canvas.Shapes("picture"), c.pictures) << c.text;
    }
}

TEST_F(MarkupPictures, TheAltPictureShowsUnderThePointAndSizesFollowTheDevice)
{
    // The point lies on the linked picture, so the alternative is fetched as well, after the
    // normal one. The order of the names matters in this check.
    Rendered r;
    Render(r, Params("<A href=\"p\"><IMG src=\"SSYS:plain\" alt=\"SSYS:hover\"></A>",
                     [](TMarkupParams& p) { p.X = 5; p.Y = 5; }));
    EXPECT_EQ(asked, (std::vector<std::string>{"plain", "hover"}));

    // File icons follow the resolution: 16 pixels become 32 when the canvas reports 192 dots per
    // inch.
    Rendered big;
    big.canvas.ppi = 192;
    Render(big, Params("<IMG src=\"SSYS:x\">"));
    EXPECT_EQ(big.canvas.Shapes("picture"), "0,0,32,32");
}

// No time is measured; a layout whose cost grew with the square of the length would show as a test
// that hardly ends. The single word gives 10000 * 6 + 2 = 60002, and the long text must take more
// than 300 lines when measured.
TEST(MarkupDraw, LongTextsAndWordsStayLinear)
{
    Rendered word;
    Render(word, Params(std::string(10000, 'w')));
    EXPECT_EQ(word.out.XSize, 60002);

    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += i % 7 ? "word " : "<B>bold</B> ";
    Rendered measured;
    Render(measured, Params(text, [](TMarkupParams& p) { p.CheckHeight = true; p.R.Bottom = 1000000; }));
    EXPECT_GT(measured.out.YSize, 13 * 300);
    Rendered drawn;
    Render(drawn, Params(text));
    EXPECT_EQ(drawn.out.YSize, 91);  // seven lines: the eighth would pass the bottom
}

// The tags are left open on purpose, so the state has to be put back at the end of the call and
// not just by closing tags. Brush and pen start with unusual colours, so that a reset to defaults
// would not pass for a restore.
TEST(MarkupDraw, LeavesTheCanvasAsItFoundIt)
{
    Rendered r;
    r.canvas.brush.SetColor(ui::clAqua);
    r.canvas.pen.SetColor(ui::clTeal);
    Render(r, Params("<R a=\"90\"><FONT face=\"X\" color=\"clred\" bgcolor=\"clblue\" size=\"5\"><B><P bgcolor=\"clred\">"
                     "<HI><A href=\"a\">x"));
    EXPECT_EQ(r.canvas.font.Name(), "Tahoma");
    EXPECT_EQ(r.canvas.font.Orientation(), 0);
    EXPECT_EQ(r.canvas.font.Style(), 0);
    EXPECT_EQ(r.canvas.font.Color(), ui::clBlack);
    EXPECT_EQ(r.canvas.brush.Color(), ui::clAqua);
    EXPECT_EQ(r.canvas.brush.Style(), ui::bsSolid);
    EXPECT_EQ(r.canvas.pen.Color(), ui::clTeal);
}

// Random mark-up from a small grammar, pictures of every source included, and random and truncated
// bytes: every call returns, the canvas is left as found, measuring gives the drawing's height (and
// the hit test's, for the bytes), each drawn hyperlink run is hit where it is drawn, and MarkupStrip
// removes exactly the tags.
TEST_F(MarkupPictures, RandomMarkupKeepsItsPromises)
{
    // The fixed seed makes a failure repeatable. The generator's sequence is set by the C++
    // standard, and pick uses a plain remainder because the results of the library's distributions
    // may differ between implementations.
    std::mt19937 rng(18);
    // Each "<" in these pieces has its ">", which the tag remover further down depends on. BR, HR
    // and Z tags are absent because MarkupStrip turns the first two into line breaks and drops the
    // text inside the third, so simply cutting out tags would no longer give the same result.
    const char* pieces[] = {"word ", "x", "  ", "<B>", "</B>", "<I>", "</I>", "<U>", "</U>", "<S>", "</S>",
                            "<FONT size=\"5\">", "</FONT>", "<SUB>", "</SUB>", "<SUP>", "</SUP>", "<P align=\"right\">",
                            "</P>", "<UL>", "</UL>", "<LI>", "<E>", "</E>", "<SHAD>", "</SHAD>", "<IN x=\"9\">",
                            "<R a=\"3\">", "</R>", "&amp;", "&lt;", "é", "<HI>", "</HI>",
                            "<IMG src=\"IDX:1\">", "<IMG src=\"IDX:9\">", "<IMG src=\"pic\" align=\"middle\">",
                            "<IMG src=\"pic\" width=\"12\" height=\"30\" wrap>", "<IMG src=\"SSYS:x\" align=\"top\">",
                            "<IMG src=\"http://example.invalid/p.png\">", "<IMG src=\"RES://SKGRPU\">", "<>"};
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int round = 0; round < 300; ++round) {
        std::string text;
        int links = 0;
        for (int i = pick(30); i > 0; --i) {
            // About one piece in eight is a link. Links are numbered from 1 in the order they
            // appear, the way MouseLink counts, so the number in a link's text tells both its
            // address and its index.
            if (pick(8) == 0) {
                const std::string n = std::to_string(++links);
                text += "<A href=\"h" + n + "\">link" + n + "</A> ";
            }
            else {
                text += pieces[pick(int(std::size(pieces)))];
            }
        }
        const int width = 40 + pick(200);
        Rendered drawn, measured;
        // Both passes get the same width and a bottom far below the text, so that no line is cut
        // off and the heights can be compared.
        Render(drawn, Params(text, [&](TMarkupParams& p) {
                   Sources()(p);
                   p.R.Right = width;
                   p.R.Bottom = 100000;
               }));
        Render(measured, Params(text, [&](TMarkupParams& p) {
                   Sources()(p);
                   p.R.Right = width;
                   p.R.Bottom = 100000;
                   p.CheckHeight = true;
               }));
        ASSERT_EQ(measured.out.YSize, drawn.out.YSize) << text;
        EXPECT_EQ(drawn.canvas.font.Style(), 0);
        EXPECT_EQ(drawn.canvas.font.Size(), measured.canvas.font.Size());
        EXPECT_EQ(drawn.canvas.brush.Color(), ui::clWhite);
        EXPECT_EQ(drawn.canvas.pen.Color(), ui::clBlack);
        for (const auto& t : drawn.canvas.texts) {
            // Link runs are recognised by the default blue, the underline and their text. Turned
            // runs are skipped, since their letters don't fill the upright box from which the
            // point is worked out.
            if (t.color != ui::clBlue || !(t.style & ui::fsUnderline) || t.text.rfind("link", 0) != 0 ||
                t.orientation != 0)
                continue;
            Rendered hit;
            // The point is the middle of the run: "link12" has 6 characters, so 18 pixels in, or
            // 21 when bold. The test must use the recording canvas's widths, 6 and 7, and the same
            // rectangle as the drawing, or the link would lie elsewhere.
            const int x = t.x + (int(t.text.size()) * ((t.style & ui::fsBold) ? 7 : 6)) / 2;
            const int y = t.y + 6;
            Render(hit, Params(text, [&](TMarkupParams& p) {
                       Sources()(p);
                       p.R.Right = width;
                       p.R.Bottom = 100000;
                       p.X = x;
                       p.Y = y;
                       p.CheckHotSpot = true;
                   }));
            EXPECT_TRUE(hit.hit) << text << " at " << x << "," << y;
            // The first four characters are "link" and the rest is the number: "link12" must
            // report the address "h12" and index 12.
            EXPECT_EQ(hit.out.AnchorVal, "h" + t.text.substr(4)) << text;
            EXPECT_EQ(hit.out.MouseLink, std::stoi(t.text.substr(4))) << text;
        }
        // A deliberately simple second way to strip tags. It jumps to the closing bracket and the
        // loop steps past it; entities are kept as written, so MarkupStrip must leave "&amp;"
        // undecoded.
        std::string untagged;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '<')
                i = text.find('>', i);
            else
                untagged += text[i];
        }
        EXPECT_EQ(MarkupStrip(text), untagged);
    }
    for (int round = 0; round < 300; ++round) {
        std::string bytes(size_t(pick(60)), '\0');
        // Two bytes in three come from the mark-up characters and the rest are arbitrary. The 21
        // is the length of that string and has to change with it.
        for (char& b : bytes)
            b = pick(3) ? "<>\"&/ABEFHILOPRSUZ= x"[pick(21)] : char(pick(256));
        Rendered r;
        Render(r, Params(bytes, [&](TMarkupParams& p) {
                   Sources()(p);
                   p.X = pick(200);
                   p.Y = pick(100);
               }));
        // Cutting the bytes in half can end the text within a tag, an entity or a UTF-8 sequence.
        // Both calls share one canvas, which is fine because just its final orientation is
        // checked.
        Render(r, Params(bytes.substr(0, bytes.size() / 2), HitAt(pick(200), pick(100))));
        EXPECT_EQ(r.canvas.font.Orientation(), 0);
        // However broken, what is measured is what is drawn and hit-tested.
        const int width = 20 + pick(200);
        // Pass 0 measures, pass 1 draws and pass 2 hit-tests, all with the same rectangle, so the
        // measured height in slot 0 is the one the other two must match.
        int heights[3];
        for (int pass = 0; pass < 3; ++pass) {
            Rendered one;
            Render(one, Params(bytes, [&](TMarkupParams& p) {
                       Sources()(p);
                       p.R = ui::Rect(0, 0, width, 100000);
                       p.CheckHeight = pass == 0;
                       p.CheckHotSpot = pass == 2;
                   }));
            heights[pass] = one.out.YSize;
        }
        EXPECT_EQ(heights[1], heights[0]) << bytes;
        EXPECT_EQ(heights[2], heights[0]) << bytes;
        // The result is not compared, since such bytes may hold unterminated tags; the call just
        // has to return.
        MarkupStrip(bytes);
    }
}

// A tiled background costs one pattern fill a paint, however many tags ask for one and however
// small the picture: the fixture is the text that took seconds, 43 tags tiling a 1 x 1 picture
// in a 300 x 200 panel. What shows is the last tag's picture, as when each tiling covered the last.
TEST_F(MarkupPictures, ABackgroundIsTiledOncePerPaint)
{
    AddPicture("dot", 1, 1, QColor(255, 0, 0));
    std::string text;
    for (int i = 0; i < 43; ++i)
        text += "<BODY background=\"dot\">tag ";
    const auto panel = [](TMarkupParams& p) { p.R = ui::Rect(0, 0, 300, 200); };

    // After the 43 dots come one more picture that exists and one that doesn't. Together they must
    // still give a single fill of the whole panel, and the missing picture must not cancel the
    // fill.
    Rendered r;
    Render(r, Params(text + "<BODY background=\"pic\"><BODY background=\"nope\">", Both(Sources(), panel)));
    EXPECT_EQ(r.canvas.Shapes("tile"), "0,0,300,200");
    EXPECT_EQ(r.canvas.Shapes("picture"), "");
    // Measuring must not paint, so no tile is recorded at all.
    Rendered measured;
    Render(measured, Params(text, Both(Sources(), [&](TMarkupParams& p) { panel(p); p.CheckHeight = true; })));
    EXPECT_EQ(measured.canvas.Shapes("tile"), "");

    // On a real canvas: the last tag's green picture everywhere, the red dot nowhere.
    ui::TBitmap bitmap(300, 200);
    TMarkupResult out;
    MarkupDrawEx(bitmap.Canvas(), Params(text + "<BODY background=\"pic\">", Both(Sources(), panel)), out);
    const QImage& img = bitmap.Image();
    // The samples are the far corners and the middle, to show that the tiling reaches the edges.
    // They have to lie clear of the words, which are drawn into the same bitmap.
    for (const auto& [x, y] : {std::pair{0, 199}, {299, 199}, {150, 100}, {299, 0}})
        EXPECT_EQ(img.pixelColor(x, y), QColor(0, 255, 0)) << x << "," << y;
}

// Face names are cut to the platform's longest when read from the tag, on a character boundary:
// a 128 KB name made measuring take minutes.
TEST(MarkupDraw, LongFaceNamesAreCut)
{
    auto times = [](const std::string& s, int n) {
        std::string out;
        while (n-- > 0)
            out += s;
        return out;
    };
    // The limit is 64 bytes. "a" and 31 two-byte letters make 63; one more would end at 65, so the
    // cut falls before it and leaves no half character.
    const std::pair<std::string, std::string> cases[] = {
        {times("f", 128 * 1024), times("f", 64)},
        {"a" + times("é", 40), "a" + times("é", 31)},
        {"Arial", "Arial"},
    };
    for (const auto& [face, used] : cases) {
        Rendered r;
        Render(r, Params("<FONT face=\"" + face + "\">x</FONT>y"));
        ASSERT_EQ(r.canvas.texts.size(), 2u);
        EXPECT_EQ(r.canvas.texts[0].face, used);
        // The text after the closing tag must be back at the canvas's own face, however long the
        // replaced name was.
        EXPECT_EQ(r.canvas.texts[1].face, "Tahoma");
    }
}

// Control characters other than tab, CR and LF are neither measured nor drawn, so that identical
// calls measure the same: NUL before the combining mark U+036D measured 16 pixels on the first
// call and 8 on later ones.
TEST(MarkupDraw, ControlCharactersAreLeftOut)
{
    // The literal is split before "b" and "d" because both are hexadecimal digits and would
    // otherwise be read as part of the escape in front of them.
    const char controls[] = "a\0\x01\x1f\x7f\xc2\x85\xc2\x9f" "b\tc\xc2\xa0" "d";  // C0, DEL, C1; tab, no-break space
    Rendered r;
    // The length is passed because the text holds a NUL, at which a string built from the pointer
    // alone would end. The 1 taken off is the literal's own terminator.
    Render(r, Params(std::string(controls, sizeof controls - 1)));
    EXPECT_EQ(r.canvas.Runs(), "0,0:ab\tc\xc2\xa0" "d");
    EXPECT_EQ(r.out.StripVal, "ab\tc\xc2\xa0" "d");

    EnsureChartTestApp();
    // This part needs a real canvas: the recording one has fixed widths and could not show a
    // measurement that changes between calls. The third call, without the NUL, gives the width
    // that the other two must have.
    ui::TBitmap bitmap(100, 20);
    const std::string fault("x\0\xcd\xad", 4);
    TMarkupResult first, second, without;
    MarkupDrawEx(bitmap.Canvas(), Params(fault), first);
    MarkupDrawEx(bitmap.Canvas(), Params(fault), second);
    MarkupDrawEx(bitmap.Canvas(), Params("x\xcd\xad"), without);
    EXPECT_EQ(first.XSize, second.XSize);
    EXPECT_EQ(first.XSize, without.XSize);
}

// The canvas state the renderer must leave as it found it.
std::string CanvasState(ui::TCanvas& c)
{
    const ui::TFont& f = c.Font();
    std::string s = f.Name() + " " + std::to_string(f.Height()) + " " + std::to_string(f.Style()) + " " +
                    std::to_string(f.Color()) + " " + std::to_string(f.Orientation());
    s += " brush " + std::to_string(c.Brush().Color()) + " " + std::to_string(c.Brush().Style());
    s += " pen " + std::to_string(c.Pen().Color()) + " " + std::to_string(c.Pen().Width()) + " " +
         std::to_string(c.Pen().Style()) + " " + std::to_string(c.Pen().Mode());
    const ui::TRect clip = c.ClipRect();
    s += " clip " + std::to_string(clip.Left) + "," + std::to_string(clip.Top) + "," + std::to_string(clip.Right) +
         "," + std::to_string(clip.Bottom);
    return s;
}

// Describe leaves out the stripped text, so it is added here to make the comparison of two calls
// cover it as well.
std::string Outputs(bool hit, const TMarkupResult& r)
{
    return Describe(hit, r) + " strip=" + r.StripVal;
}

// Every CI run feeds the renderer ten thousand seeded hostile texts, drawn into an image with
// pictures of every source: tags of every kind with hostile values, control characters, broken
// UTF-8, unterminated tags and entities. Each call leaves the canvas as it found it, an
// identical call gives identical outputs, the sizes stay sane and MarkupStrip never lengthens.
TEST_F(MarkupPictures, HostileMarkupOnARealCanvas)
{
    std::mt19937 rng(25);
    // These are std::string and not char pointers so that the piece made of a single NUL keeps its
    // length of one; as a C string it would be empty.
    const std::string pieces[] = {
        "word ", "x", " ", "<B>", "</B>", "<I>", "</I>", "<U>", "</U>", "<S>", "</S>", "<SUB>", "</SUB>", "<SUP>",
        "<SHAD>", "</SHAD>", "<HI>", "</HI>", "<E>", "</E>", "<Z>", "</Z>", "<BLINK>", "</BLINK>", "<BR>", "<HR color=\"clred\">",
        "<UL>", "</UL>", "<LI type=\"circle\">", "<LI>", "</LI>", "<P align=\"center\" indent=\"7\">", "</P>",
        "<P bgcolor=\"#FF00FF\" bgcolorto=\"clblue\">", "<FONT face=\"Arial\" color=\"clnavy\" bgcolor=\"clyellow\" size=\"6\">",
        "<FONT size=\"400\">", "<FONT face=\"" + std::string(300, 'F') + "\">", "</FONT>", "<R a=\"90\">", "</R>",
        "<IN x=\"99999\">", "<OF x=\"40\">", "</OF>", "<A href=\"h\">", "</A>", "<IMG src=\"pic\">",
        "<IMG src=\"pic\" width=\"99999\" height=\"2\" align=\"middle\">", "<IMG src=\"IDX:1\" alt=\"IDX:0\">",
        "<IMG src=\"SSYS:x\" wrap>", "<IMG src=\"FILE:///dev/zero\">", "<BODY background=\"pic\">",
        "<BODY bgtopright=\"pic\" bgcolor=\"clgreen\">", "<BODY bgcolor=\"#000000\" bgcolorto=\"#FFFFFF\" dir=\"v\">",
        "&amp;", "&lt;", "&gt;", "&nbsp;", "&euro;", "&amp;lt;", "&", "<", ">", "\"", "<#f>", "\r", "\n", "\t",
        std::string(1, '\0'), "\x01", "\x7f", "\xc2\x85", "\xcd\xad", "\xc3", "\xe2\x82", "\xff", "é", "中"};
    auto pick = [&](size_t n) { return size_t(rng() % n); };
    EnsureChartTestApp();
    ui::TBitmap image(160, 80);
    ui::TCanvas& canvas = image.Canvas();
    canvas.Brush().SetColor(ui::clAqua);
    canvas.Pen().SetColor(ui::clTeal);
    canvas.Font().SetColor(ui::clBlack);
    // The clip is smaller than the 160 x 80 image and not centred in it, so a renderer that reset
    // the clip to the whole image, or left it narrowed, would change the state string.
    canvas.SetClipRect(ui::Rect(2, 3, 150, 75));
    const std::string state = CanvasState(canvas);
    for (int round = 0; round < 10000; ++round) {
        std::string text;
        // Up to 11 pieces are joined, a quarter of them single random bytes, so valid tags also
        // get broken up by stray characters. No pieces at all is possible and gives the empty
        // text.
        for (size_t i = pick(12); i > 0; --i)
            text += pick(4) ? pieces[pick(std::size(pieces))] : std::string(1, char(rng()));
        TMarkupParams p = Params(text, Sources());
        // The left and top range from -5 to 14, while right and bottom can be as small as 0, so
        // empty and inverted rectangles occur as well as ones that start outside the image.
        p.R = ui::Rect(int(pick(20)) - 5, int(pick(20)) - 5, int(pick(200)), int(pick(100)));
        p.X = int(pick(160));
        p.Y = int(pick(80));
        p.WordWrap = pick(4) != 0;
        // Focus counts links from 0 and hover from 1, so the ranges -1 to 1 and 0 to 2 each cover
        // no link, the first and the second.
        p.FocusLink = int(pick(3)) - 1;
        p.HoverLink = int(pick(3));
        p.HoverStyle = pick(2) != 0;
        p.HoverColor = pick(2) ? ui::clNone : ui::clYellow;
        p.CheckHotSpot = pick(4) == 0;
        TMarkupResult first, second;
        const bool hit1 = MarkupDrawEx(canvas, p, first);
        // The state is compared straight after the first call, and ASSERT ends the test there, so
        // the text printed is the one that changed the canvas and not a later one.
        ASSERT_EQ(CanvasState(canvas), state) << text;
        // The same parameters go in again, now with the picture cache filled by the first call; a
        // cached picture must lead to the same outputs as a newly loaded one.
        const bool hit2 = MarkupDrawEx(canvas, p, second);
        ASSERT_EQ(Outputs(hit1, first), Outputs(hit2, second)) << text;
        ASSERT_GE(first.XSize, 0) << text;
        ASSERT_LE(first.XSize, 1 << 20) << text;
        // Even empty or unreadable text takes a line, so the height is above zero, while the width
        // may be 0. The upper bound of 1048576 catches sizes that run away through huge indents or
        // picture widths.
        ASSERT_GT(first.YSize, 0) << text;
        ASSERT_LE(first.YSize, 1 << 20) << text;
        ASSERT_LE(MarkupStrip(text).size(), text.size()) << text;
    }
}

// An unclosed hidden part depends on its case: with "<z>" the whole text comes back untouched,
// even where an earlier "<Z>" was closed, while with "<Z>" just the rest from there is kept. BR
// and HR become CR LF. StripVal from the renderer differs: it keeps hidden text and writes a
// single CR for a break.
TEST(MarkupStripTest, RemovesMarkupKeepsUnterminatedRests)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a<BR>b<hr>c", "a\r\nb\r\nc"},
        {"<B>bold</B> text", "bold text"},
        {"a<z>hidden</z>b<Z>more</Z>c", "abc"},
        {"a<z>open", "a<z>open"},
        {"a<Z>x</Z>b<z>open", "a<Z>x</Z>b<z>open"},
        {"a<Z>x</Z>b<Z>open", "ab<Z>open"},
        {"a < b", "a < b"},
        {"x<B>y<open", "xy<open"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(MarkupStrip(in), out) << in;
}

// On a real canvas: the hyperlink colour appears and bold is wider.
TEST(MarkupDraw, RealCanvasSmoke)
{
    EnsureChartTestApp();
    ui::TBitmap bitmap(300, 40);
    ui::TCanvas& canvas = bitmap.Canvas();
    canvas.Font().SetColor(ui::clBlack);
    TMarkupResult plain, bold;
    MarkupDrawEx(canvas, Params("<A href=\"x\">link link link</A>"), plain);
    // Bold is only measured, so it doesn't paint over the link in whose place the blue pixel is
    // looked for.
    MarkupDrawEx(canvas, Params("<B>link link link</B>", [](TMarkupParams& p) { p.CheckHeight = true; }), bold);
    EXPECT_GT(bold.XSize, plain.XSize);
    const QImage& img = bitmap.Image();
    // One pure blue pixel is enough. Letter edges may be smoothed into mixed colours, so asking
    // for more would depend on the font of the machine.
    bool blue = false;
    for (int y = 0; y < 20 && !blue; ++y)
        for (int x = 0; x < plain.XSize && !blue; ++x)
            blue = img.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);

    // Without word wrap the runs keep their widths: the end ellipsis only cuts what passes the edge.
    // (Wrapping measures the five words and spaces one by one, each rounded up from its fractional
    // advances, so it may come out a pixel wider per run.)
    TMarkupResult unwrapped;
    MarkupDrawEx(canvas, Params("<A href=\"x\">link link link</A>", NoWrap), unwrapped);
    EXPECT_LE(unwrapped.XSize, plain.XSize);
    EXPECT_GE(unwrapped.XSize, plain.XSize - 4);
}

} // namespace
