// The limiter window as a user works it against the processor simulator: its edits show their
// output's graph, a typed threshold goes out without a redraw, the pass boxes swap the graph's
// thick and thin lines, and the graph's two handles drag the threshold and the ratio. Expected
// positions and values are worked out here from the graph's geometry: 60 dB over the 253-pixel
// image, the knee on the diagonal, handles 12 pixels wide at (2, 2) of the image's panel.
#include "tests/windows/ChannelWindowFixture.h"

#include "graphs/LimiterGraph.h"
#include "model/ControlTables.h"
#include "model/ParamImages.h"
#include "platform/ui/CheckBox.h"
#include "windows/Form1.h"
#include "windows/Form7.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace channel_test;

constexpr int Size = 253;
constexpr double Scale = Size / 60.0;  // pixels per dB

// The ratios in their table's order (index 0 to 40).
constexpr double Ratios[41] = {1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.4, 2.8, 3.2, 3.6, 4.0, 4.4, 4.8, 5.2,
                               5.6, 6.0, 6.4, 6.8, 7.2, 7.6, 8.0, 8.4, 9.0, 9.6, 10.2, 10.8, 11.4, 12,
                               13,  14,  15,  16,  17,  18,  19,  20,  22,  24,  26,  30,  100};

int Code(int output, int slot) { return (4 + output) * 256 + slot; }

int KneeX(int threshold) { return int(std::nearbyint((threshold + 15) * Scale)); }

class LimiterWindow : public ChannelWindowFixture {
protected:
    void Prepare(ProcessorSim& sim) override
    {
        for (int row = 5; row <= 12; ++row) {
            sim.Params[row][OutLimiterOn] = 0;
            sim.Params[row][OutLimiterThreshold] = 0;
            sim.Params[row][OutLimiterRatio] = 0;
        }
        sim.Params[6][OutLimiterThreshold] = 20;  // output 2: -5 dBu, ratio 2.4
        sim.Params[6][OutLimiterRatio] = 6;
        sim.Params[7][OutLimiterThreshold] = 40;  // output 3: +15 dBu
    }

    void SetUp() override
    {
        ChannelWindowFixture::SetUp();
        Open(limiter);
    }

    const QImage& Graph() const { return limiter.RMSImage->Picture().Bitmap().Image(); }

    // The mouse, holding a handle pressed at its middle, moved to x or y of the handles' panel.
    void DragAcrossTo(int x) { test::MoveTo(limiter.PImage1, x - limiter.PImage1->Left(), 6); }
    void DragUpDownTo(int y) { test::MoveTo(limiter.PImage2, 6, y - limiter.PImage2->Top()); }

    TForm7& limiter = *AppWindows().Form7;
};

TEST_F(LimiterWindow, AClickInAnEditShowsItsOutputsGraph)
{
    TFrRadioButton* radios[8] = {limiter.FrRadioButton1, limiter.FrRadioButton2, limiter.FrRadioButton3,
                                 limiter.FrRadioButton4, limiter.FrRadioButton5, limiter.FrRadioButton6,
                                 limiter.FrRadioButton7, limiter.FrRadioButton8};
    const struct {
        TFrEdit* edit;
        int output;
        bool chinese;
    } cases[] = {{limiter.Chn3LimitGainEdit, 3, false},    {limiter.Chn6LimitReleaseEdit, 6, false},
                 {limiter.Chn1LimitRatioEdit, 1, false},   {limiter.Chn8LimitAttackEdit, 8, false},
                 {limiter.Chn4LimitAttackEdit, 4, true},   {limiter.Chn2LimitGainEdit, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->Name());
        AppWindows().Form1->SetLanguage(c.chinese ? 1 : 0);
        ClickIn(c.edit);
        for (int o = 0; o < 8; ++o)
            EXPECT_EQ(radios[o]->Checked(), o + 1 == c.output) << "radio button " << o + 1;
        EXPECT_EQ(limiter.TitleCaptionText->Caption(), (c.chinese ? "输出 " : "Out ") + std::to_string(c.output));
        EXPECT_EQ(LimiterGraph().CurrentLimiterChannel, 4 + c.output);
        EXPECT_EQ(limiter.ActiveLimiterEdit, c.edit);
        EXPECT_EQ(ControlTables().ActiveEdit, c.edit);
    }
}

// Enter or leaving applies a threshold and sends it; the graph waits for the next click, step or
// drag.
TEST_F(LimiterWindow, ATypedThresholdIsSentAndTheGraphStaysAsItIs)
{
    for (Commit how : {Commit::Enter, Commit::Leave}) {
        SCOPED_TRACE(Name(how));
        ClickIn(limiter.Chn2LimitGainEdit);
        const QImage before = Graph();
        const int knee = limiter.PImage1->Left();
        const size_t mark = Settled();
        TypeValue(limiter.Chn2LimitGainEdit, how == Commit::Enter ? "-10" : "3", how, limiter.Chn2LimitSW);
        const int value = how == Commit::Enter ? 15 : 28;  // dB + 25
        EXPECT_EQ(WritesOf(Code(2, OutLimiterThreshold), mark), (std::vector<SimWrite>{{Code(2, 14), value}}));
        EXPECT_EQ(limiter.Chn2LimitGainEdit->Text(), how == Commit::Enter ? "-10.0dB" : "3.0dB");
        EXPECT_TRUE(Graph() == before);
        EXPECT_EQ(limiter.PImage1->Left(), knee);
    }
}

// The brightness a line leaves in a band of one column of the graph.
int Brightness(const QImage& graph, int x, int fromY, int toY)
{
    int sum = 0;
    for (int y = fromY; y <= toY; ++y) {
        const QColor c = graph.pixelColor(x, y);
        sum += std::max({c.red(), c.green(), c.blue()});
    }
    return sum;
}

TEST_F(LimiterWindow, APassBoxSendsTheFlagAndSwapsTheThickAndThinLines)
{
    // Output 2: knee at x 148, the characteristic at x 230 near y 71, the diagonal at y 23.
    const int x = 230, diagonalY = Size - x;
    const int curveY = int(Size - KneeX(20) - (x - KneeX(20)) / 2.4);
    auto lines = [&] {
        return std::pair{Brightness(Graph(), x, curveY - 8, curveY + 8), Brightness(Graph(), x, diagonalY - 8, diagonalY + 8)};
    };
    ClickIn(limiter.Chn2LimitGainEdit);
    const auto active = lines();
    for (int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        const size_t mark = Settled();
        Select(limiter.Chn2LimitSW);
        EXPECT_EQ(WritesOf(Code(2, OutLimiterOn), mark), (std::vector<SimWrite>{{Code(2, OutLimiterOn), flag}}));
        const auto [curve, diagonal] = lines();
        if (flag == 1) {
            EXPECT_LT(curve, active.first);  // a thin characteristic
            EXPECT_GT(diagonal, active.second);  // under a thick diagonal
        } else {
            EXPECT_EQ(curve, active.first);
            EXPECT_EQ(diagonal, active.second);
        }
    }
}

TEST_F(LimiterWindow, HandlesSitOnTheKneeAndAtTheEndOfTheCharacteristic)
{
    ClickIn(limiter.Chn1LimitGainEdit);  // threshold 0 (-25 dBu), ratio 1.0
    EXPECT_EQ(KneeX(0), 63);
    EXPECT_EQ(limiter.PImage1->Left(), 59);
    EXPECT_EQ(limiter.PImage1->Top(), 186);
    EXPECT_EQ(limiter.PImage2->Left(), 249);
    EXPECT_EQ(limiter.PImage2->Top(), -4);
}

// Dragging the knee sets the threshold under it, held to 0 .. 45: once at each edge and nothing
// more beyond.
TEST_F(LimiterWindow, DraggingTheKneeSetsTheThresholdWithinItsRange)
{
    const int code = Code(2, OutLimiterThreshold);
    ClickIn(limiter.Chn2LimitGainEdit);
    const size_t mark = Settled();
    test::Press(limiter.PImage1, 6, 6);
    std::vector<SimWrite> expected;
    int held = 20;
    for (int x : {120, 80, 40, 10, 0, -30, -80, 60, 160, 230, 250, 260, 300, 400}) {
        SCOPED_TRACE(x);
        DragAcrossTo(x);
        app.Advance(60);
        const int t = std::clamp(int(std::nearbyint((x - 2) / Scale - 15)), 0, 45);
        if (t != held)
            expected.push_back({code, t});
        held = t;
        EXPECT_EQ(Model().DevParams[6][OutLimiterThreshold], t);
        EXPECT_EQ(limiter.Chn2LimitGainEdit->Text(), std::to_string(t - 25) + ".0dB");
        EXPECT_EQ(limiter.PImage1->Left(), KneeX(t) - 4);  // the knee follows the mouse
    }
    test::Release(limiter.PImage1, 6, 6);
    test::MoveFree(limiter.PImage1, -100, 6);
    EXPECT_EQ(WritesOf(code, mark), expected);
    ASSERT_GE(expected.size(), 4u);
    EXPECT_EQ(expected[expected.size() - 1], (SimWrite{code, 45}));
    EXPECT_EQ(std::count(expected.begin(), expected.end(), SimWrite{code, 0}), 1);
    EXPECT_EQ(ControlTables().ActiveEdit, limiter.Chn2LimitGainEdit);
}

// A handle's drag, by any button, ends with its release wherever that happens: the pointer moving
// over the handle afterwards without a button moves nothing and sends nothing.
TEST_F(LimiterWindow, AHandleDragEndsWithItsRelease)
{
    ClickIn(limiter.Chn2LimitGainEdit);
    const struct {
        const char* name;
        std::function<void(ui::TImage*, ui::TMouseButton)> release;
    } ends[] = {
        {"on the handle", [](ui::TImage* h, ui::TMouseButton b) { test::Release(h, 6, 6, b); }},
        {"on the graph", [this](ui::TImage*, ui::TMouseButton b) { test::Release(limiter.RMSImage, 5, 5, b); }},
        {"over an edit",
         [this](ui::TImage*, ui::TMouseButton b) { test::Release(limiter.Chn5LimitGainEdit, 5, 5, b); }},
    };
    for (ui::TImage* handle : {limiter.PImage1, limiter.PImage2}) {
        for (const auto& e : ends) {
            for (const ui::TMouseButton button : {ui::mbLeft, ui::mbRight, ui::mbMiddle}) {
                SCOPED_TRACE(testing::Message() << handle->Name() << " released " << e.name << ", button " << button);
                test::Press(handle, 6, 6, button);
                e.release(handle, button);
                const size_t mark = Settled();
                const int left = handle->Left(), top = handle->Top();
                for (int d : {-4, 4, -4})
                    test::MoveFree(handle, 6 + d, 6 + d);
                EXPECT_EQ(handle->Left(), left);
                EXPECT_EQ(handle->Top(), top);
                EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});
            }
        }
    }
}

// Dragging the end handle up or down sets the first ratio steeper than the line from the knee to
// it; the handle stays above the knee.
TEST_F(LimiterWindow, DraggingTheEndSetsTheRatio)
{
    const struct {
        int output;  // 1: threshold 0, 3: threshold 40
        int dy;
    } cases[] = {{1, 10}, {1, 50}, {1, 100}, {1, 170}, {1, 188}, {1, 189}, {1, 250}, {1, -10}, {3, 1}, {3, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.output) + ": " + std::to_string(c.dy));
        TFrEdit* ratio = c.output == 1 ? limiter.Chn1LimitRatioEdit : limiter.Chn3LimitRatioEdit;
        TypeValue(ratio, "1", Commit::Enter, nullptr);
        ClickIn(ratio);
        const int kneeLeft = limiter.PImage1->Left(), kneeTop = limiter.PImage1->Top();
        const int endTop = limiter.PImage2->Top();
        const size_t mark = Settled();
        test::Press(limiter.PImage2, 6, 6);
        DragUpDownTo(endTop + 6 + c.dy);
        test::Release(limiter.PImage2, 6, 6);

        const int newTop = std::min(endTop + c.dy, kneeTop - 1);
        const float q = float(limiter.PImage2->Left() - kneeLeft) / float(kneeTop - newTop);
        const double* steeper = std::find_if(std::begin(Ratios), std::end(Ratios), [q](double r) { return r > q; });
        const int index = steeper == std::end(Ratios) ? -1 : int(steeper - Ratios);
        std::vector<SimWrite> expected;
        if (index > 0)
            expected.push_back({Code(c.output, OutLimiterRatio), index});
        EXPECT_EQ(WritesOf(Code(c.output, OutLimiterRatio), mark), expected);
        EXPECT_EQ(Model().DevParams[4 + c.output][OutLimiterRatio], std::max(index, 0));
        if (index > 0) {
            EXPECT_EQ(ControlTables().ActiveEdit, ratio);
            EXPECT_LT(limiter.PImage2->Top(), kneeTop);
        }
        if (c.output == 1 && c.dy == 100) {
            EXPECT_EQ(index, 6);  // q = 190 / 90 = 2.11: "2.4"
            EXPECT_EQ(ratio->Text(), "2.4");
        }
        if (c.output == 3 && c.dy == 60) {
            EXPECT_EQ(index, 36);  // at the knee's height: one pixel above it, q = 21
            EXPECT_EQ(limiter.PImage2->Top(), kneeTop - 1);
        }
    }
}

// A handle drag makes the threshold edit active without taking the focus from the edit being
// typed in; leaving that edit then applies its own text (or brings back its own value's text)
// and leaves the threshold edit active.
TEST_F(LimiterWindow, LeavingAnEditAfterAHandleDragAppliesThatEdit)
{
    const struct {
        const char* typed;
        int attack;  // ms, sent
        const char* shown;
        int kneeX;  // where the knee is dragged: a threshold other than the one before
    } cases[] = {{"50", 50, "50.0ms", 40}, {"", 10, "10.0ms", 120}, {"1.2.3", 10, "10.0ms", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeValue(limiter.Chn2LimitAttackEdit, "10", Commit::Enter, nullptr);
        limiter.Chn2LimitAttackEdit->SelectAll();
        test::Type(limiter.Chn2LimitAttackEdit, c.typed);
        if (!*c.typed)
            test::Key(limiter.Chn2LimitAttackEdit, Qt::Key_Backspace, Qt::NoModifier, "\b");
        test::Press(limiter.PImage1, 6, 6);
        DragAcrossTo(c.kneeX);
        test::Release(limiter.PImage1, 6, 6);
        ASSERT_EQ(ControlTables().ActiveEdit, limiter.Chn2LimitGainEdit);
        const size_t mark = Settled();
        test::Focus(limiter.Chn2LimitSW);
        EXPECT_EQ(limiter.Chn2LimitAttackEdit->Text(), c.shown);
        std::vector<SimWrite> expected;
        if (*c.typed == '5')
            expected.push_back({Code(2, OutLimiterAttack), c.attack});
        EXPECT_EQ(WritesOf(Code(2, OutLimiterAttack), mark), expected);
        EXPECT_EQ(Model().DevParams[6][OutLimiterAttack], c.attack);
        EXPECT_EQ(ControlTables().ActiveEdit, limiter.Chn2LimitGainEdit);
        EXPECT_EQ(WritesOf(Code(2, OutLimiterThreshold), mark), std::vector<SimWrite>{});
    }
}

// At a threshold of 45 both handles sit at the right edge; a ratio drag finds q = 0 and sends
// nothing new.
TEST_F(LimiterWindow, AtTheTopThresholdARatioDragDividesByNoZero)
{
    TypeValue(limiter.Chn4LimitGainEdit, "20", Commit::Enter, nullptr);
    ClickIn(limiter.Chn4LimitGainEdit);
    ASSERT_EQ(limiter.PImage1->Left(), limiter.PImage2->Left());
    const size_t mark = Settled();
    test::Press(limiter.PImage2, 6, 6);
    DragUpDownTo(limiter.PImage2->Top() - 30);
    test::Release(limiter.PImage2, 6, 6);
    EXPECT_EQ(WritesOf(Code(4, OutLimiterRatio), mark), std::vector<SimWrite>{});
    EXPECT_EQ(limiter.Chn4LimitRatioEdit->Text(), "1.0");
}

TEST_F(LimiterWindow, ClosingIsAllowed)
{
    bool canClose = false;
    limiter.OnCloseQuery(&limiter, canClose);
    EXPECT_TRUE(canClose);
    limiter.Close();
    EXPECT_FALSE(limiter.Visible());
}

} // namespace
