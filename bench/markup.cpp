// Timing of the mini-HTML renderer and the styled panel: a 2 KB mark-up text measured and drawn in
// a 300-pixel panel; a hover move over a panel with twenty hyperlinks through the panel's own mouse
// handling (the hit test, the enter or exit and the repaint), against the 20 ms tick; the
// 100 000-character text (aim: under 100 ms, linear); hostile texts of 32 to 256 KB of one pattern
// each (a long face name, a long href, many tags, many entities), whose time must double with the
// text; texts of 32 to 256 KB naming a new picture in every tag (web addresses, missing files),
// drawn again with their pictures cached, whose time must double with the text too; one collapse
// step's painting. Times are the window thread's CPU time.
//
//     scripts/bench markup
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

#include "bench/Timing.h"
#include "controls/skinned/MarkupDraw.h"
#include "controls/skinned/PictureContainer.h"
#include "controls/skinned/SkPanel.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "tests/support/UserInput.h"

namespace {

constexpr double TickMs = 20.0;
constexpr double LongTextAimMs = 100.0;

// The median of the rounds in CPU time of the window thread.
double MedianMs(const std::function<void(int)>& run, int rounds)
{
    return bench::Measure(run, rounds, bench::CpuTimeMs).median;
}

std::string Repeat(const std::string& piece, size_t length)
{
    std::string s;
    while (s.size() < length)
        s += piece;
    return s;
}

// Tags naming picture 0, 1, 2 ... up to the length: head + number + tail each.
std::string Numbered(const std::string& head, const std::string& tail, size_t length)
{
    std::string s;
    for (size_t i = 0; s.size() < length; ++i)
        s += head + std::to_string(i) + tail;
    return s;
}

// A kind of text, made as long as asked.
struct TextKind {
    const char* name;
    std::function<std::string(size_t)> make;
};

// One row of timings for texts of 32 to 256 KB, each with its ratio to the half as long: x2 is
// linear.
void DoublingRow(const std::function<double(size_t kb)>& time)
{
    double previous = 0;
    for (size_t kb = 32; kb <= 256; kb *= 2) {
        const double ms = time(kb);
        std::printf("  %3zu KB %8.2f ms", kb, ms);
        if (previous > 0)
            std::printf(" (x%.2f)", ms / previous);
        previous = ms;
    }
    std::printf("\n");
}

const char* Within(double ms, double aim) { return ms < aim ? "within" : "OVER"; }

TSkPanel* Panel(ui::TForm& form, const std::string& text)
{
    auto* panel = new TSkPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 300, 380);
    panel->SetText(text);
    return panel;
}

// A point on each hyperlink and a point beside it on none, found with the panel's own hit test.
std::vector<ui::TPoint> LinkAndPlainPoints(TSkPanel* panel)
{
    std::vector<ui::TPoint> points;
    std::set<std::string> seen;
    for (int y = 0; y < panel->Height(); y += 2)
        for (int x = 0; x + 1 < panel->Width(); x += 2) {
            const std::string href = panel->AnchorAt(x, y);
            if (href.empty() || !seen.insert(href).second)
                continue;
            for (int off = x + 2; off < panel->Width(); off += 2)
                if (panel->AnchorAt(off, y).empty()) {
                    points.push_back({x + 2, y});
                    points.push_back({off, y});
                    break;
                }
        }
    return points;
}

} // namespace

int main(int argc, char** argv)
{
    static int argumentCount = argc;
    ui::Application().Initialize(argumentCount, argv);
    ui::TForm form;
    form.SetClientSize(320, 400);
    form.Show();
    QApplication::processEvents();

    const std::string twoKB = Repeat("Some <B>bold</B> and <I>italic</I> words, <FONT color=\"clred\">a colour</FONT>, "
                                     "<A href=\"https://example.org\">a link</A><BR>",
                                     2048);
    TSkPanel* text = Panel(form, twoKB);
    TMarkupParams measure;
    measure.Text = twoKB;
    measure.R = ui::Rect(0, 0, 300, 100000);
    measure.CheckHeight = true;
    TMarkupResult out;
    const double measured = MedianMs([&](int) { MarkupDrawEx(text->Canvas(), measure, out); }, 50);
    const double drawn = MedianMs([&](int) { text->Repaint(); }, 50);
    std::printf("2 KB mark-up in a 300-pixel panel: measured %.3f ms, panel drawn %.3f ms (%s one %.0f ms tick)\n",
                measured, drawn, Within(std::max(measured, drawn), TickMs), TickMs);
    delete text;

    std::string twenty;
    for (int i = 1; i <= 20; ++i)
        twenty += "<A href=\"https://example.org/" + std::to_string(i) + "\">link " + std::to_string(i) + "</A> and text ";
    TSkPanel* links = Panel(form, twenty);
    links->SetHover(true);
    links->SetHoverFontColor(ui::clRed);
    const std::vector<ui::TPoint> points = LinkAndPlainPoints(links);
    const double move = MedianMs([&](int i) {
        const ui::TPoint p = points[size_t(i) % points.size()];
        test::MoveFree(links, p.X, p.Y);
        links->Repaint();
    }, 200);
    std::printf("hover move over a panel with %zu links (hit test, enter or exit, repaint): %.3f ms, %s one %.0f ms tick\n",
                points.size() / 2, move, Within(move, TickMs), TickMs);
    delete links;

    ui::TBitmap surface(300, 100);
    TMarkupParams longText = measure;
    longText.Text = Repeat("word <B>bold</B> ", 100000);
    longText.Text.resize(100000);
    const double longMs = MedianMs([&](int) { MarkupDrawEx(surface.Canvas(), longText, out); }, 5);
    longText.Text.resize(50000);
    const double halfMs = MedianMs([&](int) { MarkupDrawEx(surface.Canvas(), longText, out); }, 5);
    std::printf("100 000 characters measured: %.3f ms (%s the %.0f ms aim), 50 000: %.3f ms (ratio %.2f, 2 is linear)\n",
                longMs, Within(longMs, LongTextAimMs), LongTextAimMs, halfMs, longMs / halfMs);

    // Each pattern at 32, 64, 128 and 256 KB: linear means a ratio near 2 per doubling.
    const TextKind patterns[] = {
        {"long face", [](size_t n) { return "<FONT face=\"" + std::string(n / 2, 'f') + "\">" + Repeat("word ", n / 2); }},
        {"long href", [](size_t n) { return "<A href=\"" + std::string(n / 2, 'h') + "\">" + Repeat("word ", n / 2); }},
        {"many tags", [](size_t n) {
             return Repeat("<B>b</B><I>i</I><FONT color=\"clred\" size=\"3\">c</FONT><A href=\"x\">a</A>"
                           "<P align=\"right\">p</P><SUB>s</SUB><UL><LI>l</UL><BODY background=\"x\"> ", n);
         }},
        {"many entities", [](size_t n) { return Repeat("&amp;&lt;&gt;&nbsp;&euro;&copy;&quot; x ", n); }},
    };
    for (const TextKind& pattern : patterns) {
        std::printf("%-13s measured:", pattern.name);
        DoublingRow([&](size_t kb) {
            longText.Text = pattern.make(kb * 1024);
            return MedianMs([&](int) { MarkupDrawEx(surface.Canvas(), longText, out); }, 3);
        });
    }

    // Every tag a new picture, the cache filled by a first paint as a panel's is: each later
    // paint looks every picture up once.
    const TextKind sources[] = {
        {"web pictures", [](size_t n) { return Numbered("<IMG src=\"http://h/", "\">", n); }},
        {"missing files", [](size_t n) { return Numbered("<IMG src=\"FILE:///nonexistent/", "\">", n); }},
    };
    for (const TextKind& source : sources) {
        std::printf("%-13s drawn:   ", source.name);
        DoublingRow([&](size_t kb) {
            TMarkupPictureCache cache;
            TMarkupParams pictures = longText;
            pictures.Text = source.make(kb * 1024);
            pictures.CheckHeight = false;
            pictures.PictureCache = &cache;
            MarkupDrawEx(surface.Canvas(), pictures, out);
            return MedianMs([&](int) { MarkupDrawEx(surface.Canvas(), pictures, out); }, 5);
        });
    }

    // The collapse animation in virtual time: each tick sets the new height, then the panel paints.
    ui::VirtualClock& clock = ui::UseVirtualClock();
    TSkPanel* collapsing = Panel(form, twoKB);
    collapsing->Caption().SetVisible(true);
    collapsing->Caption().SetText("<B>Caption</B> text");
    collapsing->SetCollapsSteps(10);
    const double step = MedianMs([&](int i) {
        if (i % 10 == 0)
            collapsing->SetCollaps(!collapsing->Collaps());
        clock.Advance(collapsing->CollapsDelay());
        collapsing->Repaint();
    }, 100);
    std::printf("one collapse step's painting: %.3f ms (%s one %d ms step)\n", step,
                Within(step, collapsing->CollapsDelay()), collapsing->CollapsDelay());
    delete collapsing;
    ui::UseQtTimers();
    return 0;
}
