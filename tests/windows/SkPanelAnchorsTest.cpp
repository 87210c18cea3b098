// The styled panel's hyperlinks under the mouse: found where they are drawn, the hand cursor and
// the enter and exit events, the repaints of hovered links, presses that open addresses or tell
// OnAnchorClick, and the href shown as a hint beside the mouse.
#include "controls/skinned/SkPanel.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UrlOpener.h"
#include "tests/controls/FrControlFixture.h"
#include "tests/support/UserInput.h"

namespace {

using namespace SkPanel;

class SkPanelAnchors : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        ui::SetURLOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override
    {
        ui::SetURLOpener({});
        FrControlFixture::TearDown();
    }
    // One hyperlink per line, then a line of plain text.
    TSkPanel* Panel(const std::vector<std::string>& hrefs)
    {
        auto* p = Make<TSkPanel>(10, 30, 240, 160);
        p->SetBevelOuter(ui::bvNone);
        p->SetColor(ui::clWhite);
        p->Font().SetColor(ui::clBlack);
        std::string text;
        for (const std::string& href : hrefs)
            text += "<A href=\"" + href + "\">a hyperlink</A><BR>";
        p->SetText(text + "plain text");
        p->OnAnchorEnter = [this](ui::TObject*, const std::string& a) { log.push_back("enter " + a); };
        p->OnAnchorExit = [this](ui::TObject*, const std::string& a) { log.push_back("exit " + a); };
        p->OnAnchorClick = [this](ui::TObject*, const std::string& a) { log.push_back("click " + a); };
        return p;
    }
    // A point of each line drawn in the colour, top to bottom: the middle of its pixels (a text's
    // underline belongs to its line).
    static std::vector<QPoint> LinesIn(ui::TControl* c, const QColor& color)
    {
        const QImage img = c->Widget()->grab().toImage();
        std::vector<QPoint> lines;
        int first = -1, last = -1, sumX = 0, count = 0;
        auto close = [&] {
            if (first >= 0)
                lines.push_back(QPoint(sumX / count, (first + last) / 2));
            first = -1;
            sumX = count = 0;
        };
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == color) {
                    if (first >= 0 && y > last + 3)
                        close();
                    if (first < 0)
                        first = y;
                    last = y;
                    sumX += x;
                    ++count;
                }
        close();
        return lines;
    }
    static void Leave(ui::TControl* c) { test::MoveOut(c); }
    std::vector<std::string> opened;
};

const QColor Blue(0, 0, 255), Red(255, 0, 0);

TEST_F(SkPanelAnchors, LinksAreFoundWhereTheyAreDrawn)
{
    auto* p = Panel({"one", "two"});
    for (SkPanel::TTextVAlignment align : {tvaTop, tvaCenter, tvaBottom}) {
        p->SetTextVAlign(align);
        const std::vector<QPoint> lines = LinesIn(p, Blue);
        ASSERT_EQ(lines.size(), 2u) << align;
        ui::TRect rect;
        EXPECT_EQ(p->AnchorAt(lines[0].x(), lines[0].y(), &rect), "one") << align;
        EXPECT_TRUE(rect.Left <= lines[0].x() && lines[0].x() < rect.Right && rect.Top <= lines[0].y() &&
                    lines[0].y() < rect.Bottom);
        EXPECT_EQ(p->HoverAnchor(), 1);
        EXPECT_EQ(p->AnchorAt(lines[1].x(), lines[1].y()), "two") << align;
        EXPECT_EQ(p->HoverAnchor(), 2);
        EXPECT_EQ(p->AnchorAt(lines[1].x(), lines[1].y() + 40), "") << align;  // below: plain text or nothing
        EXPECT_EQ(p->AnchorAt(230, lines[0].y()), "") << align;                // right of the link
        EXPECT_EQ(p->HoverAnchor(), -1);
    }

    // The caption's text at the top is hit-tested too; at the left it carries no links.
    p->SetText("");
    p->Caption().SetVisible(true);
    p->Caption().SetColor(ui::clWhite);
    p->Caption().SetHeight(24);
    p->Caption().SetText("<A href=\"cap\">caption link</A>");
    const std::vector<QPoint> caption = LinesIn(p, Blue);
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_LT(caption[0].y(), 24);
    EXPECT_EQ(p->AnchorAt(caption[0].x(), caption[0].y()), "cap");
    p->Caption().SetPosition(cpLeft);
    EXPECT_EQ(p->AnchorAt(caption[0].x(), caption[0].y()), "");
}

TEST_F(SkPanelAnchors, HoverShowsTheHandAndTellsEnterAndExit)
{
    auto* p = Panel({"one", "two"});
    p->SetHover(true);
    p->SetHoverFontColor(ui::clRed);
    const std::vector<QPoint> lines = LinesIn(p, Blue);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(LinesIn(p, Red).empty());

    test::MoveFree(p, lines[0].x(), lines[0].y());
    EXPECT_EQ(p->Cursor(), ui::crHandPoint);
    test::MoveFree(p, lines[0].x() + 2, lines[0].y());  // the same link: nothing new
    EXPECT_EQ(log, (std::vector<std::string>{"enter one"}));
    // Only the hovered link takes the hover colours, drawn again at once.
    const std::vector<QPoint> red = LinesIn(p, Red);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_NEAR(red[0].y(), lines[0].y(), 3);

    test::MoveFree(p, lines[1].x(), lines[1].y());
    EXPECT_EQ(log, (std::vector<std::string>{"enter one", "enter two"}));
    ASSERT_EQ(LinesIn(p, Red).size(), 1u);
    EXPECT_NEAR(LinesIn(p, Red)[0].y(), lines[1].y(), 3);

    test::MoveFree(p, 230, 150);
    EXPECT_EQ(p->Cursor(), ui::crDefault);
    EXPECT_EQ(log, (std::vector<std::string>{"enter one", "enter two", "exit "}));
    EXPECT_EQ(p->HoverAnchor(), -1);
    EXPECT_TRUE(LinesIn(p, Red).empty());
    test::MoveFree(p, 231, 150);
    EXPECT_EQ(log.size(), 3u);

    // Leaving the panel from a link forgets the hovered link and draws it plain again.
    test::MoveFree(p, lines[0].x(), lines[0].y());
    ASSERT_EQ(LinesIn(p, Red).size(), 1u);
    Leave(p);
    EXPECT_EQ(p->HoverAnchor(), -1);
    EXPECT_TRUE(LinesIn(p, Red).empty());
}

// A link in the caption text is entered and left as the body's are; moving from it into the body
// text forgets the caption's hovered link.
TEST_F(SkPanelAnchors, CaptionLinksAreHoveredToo)
{
    auto* p = Panel({"body"});
    p->Caption().SetVisible(true);
    p->Caption().SetColor(ui::clWhite);
    p->Caption().SetHeight(24);
    p->Caption().SetText("<A href=\"cap\">caption link</A>");
    const std::vector<QPoint> lines = LinesIn(p, Blue);
    ASSERT_EQ(lines.size(), 2u);
    test::MoveFree(p, lines[0].x(), lines[0].y());
    EXPECT_EQ(p->Cursor(), ui::crHandPoint);
    test::MoveFree(p, lines[1].x(), lines[1].y());
    test::MoveFree(p, 230, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"enter cap", "enter body", "exit "}));
    EXPECT_EQ(p->Cursor(), ui::crDefault);
}

TEST_F(SkPanelAnchors, PressesOpenWebAndMailAddressesAndTellTheRest)
{
    const struct {
        std::string href;
        bool opens;
    } cases[] = {
        {"https://example.org/a", true}, {"http://example.org", true},   {"mailto:someone@example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},   {"file:///usr/bin/xterm", false}, {"ftp://example.org", false},
        {"preset 3", false},             {"javascript:alert(1)", false}, {" http://x", false},
    };
    for (const auto& c : cases) {
        auto* p = Panel({c.href});
        const std::vector<QPoint> lines = LinesIn(p, Blue);
        ASSERT_EQ(lines.size(), 1u);
        log.clear();
        opened.clear();
        test::Click(p, lines[0].x(), lines[0].y(), ui::mbRight);
        if (c.opens) {
            EXPECT_EQ(opened, std::vector<std::string>{c.href});
            EXPECT_TRUE(std::find(log.begin(), log.end(), "click " + c.href) == log.end()) << c.href;
        } else {
            EXPECT_TRUE(opened.empty()) << c.href;
            EXPECT_TRUE(std::find(log.begin(), log.end(), "click " + c.href) != log.end()) << c.href;
        }
        delete p;
    }
    auto* p = Panel({"x"});
    log.clear();
    test::Click(p, 230, 150);  // no link there
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(SkPanelAnchors, AnchorHintShowsTheHrefBesideTheMouse)
{
    ui::VirtualClock& clock = ui::UseVirtualClock();
    auto* p = Panel({"one", "two"});
    const std::vector<QPoint> lines = LinesIn(p, Blue);
    ASSERT_EQ(lines.size(), 2u);
    test::MoveFree(p, lines[0].x(), lines[0].y());
    clock.Advance(1000);
    EXPECT_EQ(p->AnchorHintWindow(), nullptr);  // AnchorHint is off

    p->SetAnchorHint(true);
    p->OnAnchorHint = [](ui::TObject*, std::string& a) {
        if (a == "two")
            a = "the second";
    };
    test::MoveFree(p, lines[1].x(), lines[1].y());
    clock.Advance(499);
    EXPECT_EQ(p->AnchorHintWindow(), nullptr);
    clock.Advance(1);
    ui::THintWindow* hint = p->AnchorHintWindow();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->Visible());
    EXPECT_EQ(hint->Caption(), "the second");
    const ui::TPoint mouse = p->ClientToScreen({lines[1].x(), lines[1].y()});
    EXPECT_EQ(hint->Left(), mouse.X + 10);
    EXPECT_EQ(hint->Top(), mouse.Y - 10);

    test::MoveFree(p, lines[0].x(), lines[0].y());  // another link: the hint goes, then comes again
    EXPECT_FALSE(hint->Visible());
    clock.Advance(500);
    EXPECT_TRUE(hint->Visible());
    EXPECT_EQ(hint->Caption(), "one");
    test::MoveFree(p, 230, 150);
    EXPECT_FALSE(hint->Visible());
    clock.Advance(1000);
    EXPECT_FALSE(hint->Visible());
    test::MoveFree(p, lines[0].x(), lines[0].y());  // leaving the panel takes the hint away
    clock.Advance(500);
    EXPECT_TRUE(hint->Visible());
    Leave(p);
    EXPECT_FALSE(hint->Visible());
    ui::UseQtTimers();
}

} // namespace
