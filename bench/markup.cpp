// Timing of the mini-HTML renderer and the styled panel: measuring and drawing a 2 KB mark-up
// text in a 300-pixel panel, a hover move over twenty hyperlinks (the hit test and the repaint),
// the 100 000-character text (aim: under 100 ms, linear), and one collapse step's painting.
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "controls/skinned/MarkupDraw.h"
#include "controls/skinned/SkPanel.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Form.h"
#include "tests/support/ChartTestApp.h"

namespace {

constexpr double TickMs = 20.0;
constexpr double LongTextAimMs = 100.0;

double MedianMs(const std::function<void(int)>& run, int rounds)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run(i);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

std::string Repeat(const std::string& piece, size_t length)
{
    std::string s;
    while (s.size() < length)
        s += piece;
    return s;
}

} // namespace

int main()
{
    EnsureChartTestApp();
    ui::TBitmap surface(300, 2000);
    TMarkupParams p;
    p.R = ui::Rect(0, 0, 300, 2000);
    p.Text = Repeat("Some <B>bold</B> and <I>italic</I> words, <FONT color=\"clred\">a colour</FONT>, "
                    "<A href=\"https://example.org\">a link</A><BR>",
                    2048);
    TMarkupResult out;
    const double draw = MedianMs([&](int) { MarkupDrawEx(surface.Canvas(), p, out); }, 50);
    TMarkupParams measure = p;
    measure.CheckHeight = true;
    const double measured = MedianMs([&](int) { MarkupDrawEx(surface.Canvas(), measure, out); }, 50);
    std::printf("2 KB mark-up in 300 pixels: measure %.3f ms, draw %.3f ms\n", measured, draw);

    ui::TForm form;
    form.SetClientSize(320, 400);
    auto* panel = new TSkPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 300, 380);
    panel->SetText(Repeat("<A href=\"https://example.org\">link</A> and text ", 20 * 40));
    TMarkupParams hover = p;
    hover.Text = panel->Text();
    hover.R = ui::Rect(1, 1, 299, 379);
    hover.CheckHotSpot = true;
    const double move = MedianMs([&](int i) {
        hover.X = 10 + i % 250;
        hover.Y = 5 + (i * 7) % 300;
        MarkupDrawEx(surface.Canvas(), hover, out);
        panel->Widget()->grab();
    }, 50);
    std::printf("hover move over twenty links (hit test and repaint): %.3f ms, %s one %.0f ms tick\n", move,
                move < TickMs ? "within" : "OVER", TickMs);

    TMarkupParams longText = measure;
    longText.Text = Repeat("word <B>bold</B> ", 100000);
    const double longMs = MedianMs([&](int) { MarkupDrawEx(surface.Canvas(), longText, out); }, 5);
    longText.Text.resize(50000);
    const double halfMs = MedianMs([&](int) { MarkupDrawEx(surface.Canvas(), longText, out); }, 5);
    std::printf("100 000 characters measured: %.3f ms (%s the %.0f ms aim), 50 000: %.3f ms\n", longMs,
                longMs < LongTextAimMs ? "within" : "OVER", LongTextAimMs, halfMs);

    panel->Caption().SetVisible(true);
    const double step = MedianMs([&](int i) {
        panel->SetHeight(380 - (i % 10) * 30);
        panel->Widget()->grab();
    }, 30);
    std::printf("one collapse step's painting: %.3f ms\n", step);
    return 0;
}
