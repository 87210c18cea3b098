// The delay window as a user works it against the processor simulator: delays typed and committed,
// the distances at the temperature entered, the step buttons with their auto-repeat in virtual
// time, the wheel and the arrow keys. Expected frames, texts and distances are worked out here from
// the delay's 0.02 ms units and the speed of sound, 331 m/s at 0 °C.
#include "tests/windows/ChannelWindowFixture.h"

#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "windows/Form6.h"
#include "windows/Form11.h"
#include "windows/Form8.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace channel_test;

std::string Fixed(double v, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// Metres and feet that sound travels in ms milliseconds at celsius.
struct Distance {
    std::string metres, feet;
};
Distance DistanceOf(double ms, double celsius)
{
    const double metres = ms * std::sqrt(celsius / 273 + 1) * 0.331;
    return {Fixed(metres, 2) + "m", Fixed(metres / 0.3048, 2) + "ft"};
}

constexpr int Output3Delay = 7 * 256 + 8;  // row 7, slot 8

class DelayWindow : public ChannelWindowFixture {
protected:
    void Prepare(ProcessorSim& sim) override
    {
        sim.Params[7][8] = 500;  // output 3: 10.00 ms
        sim.Params[5][8] = 0;
    }

    void SetUp() override
    {
        ChannelWindowFixture::SetUp();
        Open(delay);
    }

    TForm6& delay = *AppWindows().Form6;
};

TEST_F(DelayWindow, ATypedDelayIsSentShownAndTurnedIntoDistances)
{
    struct Case {
        TFrEdit* edit;
        TFrEdit *metres, *feet;
        std::string typed;
        int code;    // -1: nothing sent
        int value;
        std::string shown;  // empty: the text before typing
    };
    const Case cases[] = {
        {delay.Chn3DelayEdit, delay.DelayEdit_m3, delay.DelayEdit_ft3, "10", Output3Delay, 500, "10.00ms"},
        {delay.Mus1DelayEdit, delay.InDelayEdit_m1, delay.InDelayEdit_ft1, "150", 1 * 256 + 4, 5000, "100.00ms"},
        {delay.Chn1DelayEdit, delay.DelayEdit_m1, delay.DelayEdit_ft1, "25", 5 * 256 + 8, 1000, "20.00ms"},
        {delay.Mus2DelayEdit, delay.InDelayEdit_m2, delay.InDelayEdit_ft2, "0.5", 2 * 256 + 4, 25, "0.50ms"},
        {delay.Chn8DelayEdit, delay.DelayEdit_m8, delay.DelayEdit_ft8, "7.5", 12 * 256 + 8, 375, "7.50ms"},
        {delay.Chn3DelayEdit, delay.DelayEdit_m3, delay.DelayEdit_ft3, "-", -1, 0, ""},
        {delay.Chn3DelayEdit, delay.DelayEdit_m3, delay.DelayEdit_ft3, "1.2.3", -1, 0, ""},
    };
    for (Commit how : {Commit::Enter, Commit::Leave}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.edit->Name() + " \"" + c.typed + "\" committed by " + Name(how));
            const std::string before = c.edit->Text();
            const size_t mark = Settled();
            TypeValue(c.edit, c.typed, how, delay.TempEdit);
            const std::string shown = c.shown.empty() ? before : c.shown;
            EXPECT_EQ(c.edit->Text(), shown);
            std::vector<SimWrite> expected;
            if (c.code >= 0)
                expected.push_back({c.code, c.value});
            EXPECT_EQ(WritesOf(c.edit->Tag(), mark), expected);
            const Distance d = DistanceOf(std::stod(shown), 0);
            EXPECT_EQ(c.metres->Text(), d.metres);
            EXPECT_EQ(c.feet->Text(), d.feet);
        }
    }
    EXPECT_EQ(DistanceOf(10, 0).metres, "3.31m");  // the oracle itself, against the figures given
    EXPECT_EQ(DistanceOf(10, 0).feet, "10.86ft");
}

// An edit left empty gets its own last text back, not the text of the last edit changed in
// another window, and nothing is sent.
TEST_F(DelayWindow, AnEditLeftEmptyGetsItsOwnTextBack)
{
    TFrEdit* gain = app.Find<TFrEdit>("Form11", "Chn1GainEdit");
    Open(*AppWindows().Form11);
    TypeValue(gain, "12", Commit::Enter, nullptr);
    ASSERT_EQ(gain->Text(), "12.0dB");
    Open(delay);
    for (Commit how : {Commit::Enter, Commit::Leave}) {
        SCOPED_TRACE(Name(how));
        const size_t mark = Settled();
        TypeValue(delay.Chn3DelayEdit, "", how, delay.TempEdit);
        EXPECT_EQ(delay.Chn3DelayEdit->Text(), "10.00ms");
        EXPECT_EQ(WritesOf(Output3Delay, mark), std::vector<SimWrite>{});
    }
}

TEST_F(DelayWindow, ArrowKeysActAsTheStepButtons)
{
    const struct {
        int key;
        int value;
    } keys[] = {{Qt::Key_Up, 501}, {Qt::Key_Right, 502}, {Qt::Key_Down, 501}, {Qt::Key_Left, 500}};
    ClickIn(delay.Chn3DelayEdit);
    for (const auto& k : keys) {
        const size_t mark = Settled();
        test::Key(delay.Chn3DelayEdit, k.key);
        EXPECT_EQ(WritesSince(mark), (std::vector<SimWrite>{{Output3Delay, k.value}})) << k.key;
        EXPECT_EQ(delay.Chn3DelayEdit->Text(), Fixed(k.value / 50.0, 2) + "ms");
        EXPECT_EQ(delay.DelayEdit_m3->Text(), DistanceOf(k.value / 50.0, 0).metres);
    }
}

TEST_F(DelayWindow, TheTemperatureInEitherUnitSetsTheDistances)
{
    struct Case {
        bool fahrenheit;
        std::string typed;
        std::string shown;
        double celsius;
    };
    const Case cases[] = {
        {false, "20", "20.0C", 20},   {true, "68", "68.0F", 20},    {false, "", "0.0C", 0},
        {false, "1.2.3", "0.0C", 0},  {false, "-", "0.0C", 0},      {false, "--", "0.0C", 0},
        {false, "-300", "-300.0C", -273},  // below absolute zero sound does not travel {true, "32", "32.0F", 0}, {false, "35.24", "35.2C", 35.24},
    };
    for (Commit how : {Commit::Enter, Commit::Leave}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("\"" + c.typed + "\" committed by " + Name(how));
            Select(c.fahrenheit ? delay.RadioButton2 : delay.RadioButton1);
            const size_t mark = Settled();
            TypeValue(delay.TempEdit, c.typed, how, delay.RadioButton1);
            EXPECT_EQ(delay.TempEdit->Text(), c.shown);
            const Distance d = DistanceOf(10, c.celsius);
            EXPECT_EQ(delay.DelayEdit_m3->Text(), d.metres);
            EXPECT_EQ(delay.DelayEdit_ft3->Text(), d.feet);
            EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});
        }
    }
    EXPECT_EQ(DistanceOf(10, 20).metres, "3.43m");
    EXPECT_EQ(DistanceOf(10, 20).feet, "11.25ft");
}

TEST_F(DelayWindow, SwitchingTheUnitConvertsTheTemperature)
{
    Select(delay.RadioButton1);
    TypeValue(delay.TempEdit, "20", Commit::Enter, nullptr);
    const struct {
        ui::TRadioButton* unit;
        const char* shown;
    } steps[] = {{delay.RadioButton2, "68.0F"}, {delay.RadioButton1, "20.0C"}, {delay.RadioButton2, "68.0F"}};
    for (const auto& s : steps) {
        Select(s.unit);
        EXPECT_EQ(delay.TempEdit->Text(), s.shown);
        EXPECT_EQ(delay.DelayEdit_m3->Text(), "3.43m");
        EXPECT_EQ(delay.DelayEdit_ft3->Text(), "11.25ft");
    }
    Select(delay.RadioButton2);  // checked already: nothing converts again
    EXPECT_EQ(delay.TempEdit->Text(), "68.0F");
}

// The units' rectangles reach well beyond their captions; the blank part takes the click too.
TEST_F(DelayWindow, AClickBesideAUnitsCaptionSwitchesTheUnit)
{
    Select(delay.RadioButton1);
    TypeValue(delay.TempEdit, "20", Commit::Enter, nullptr);
    test::Click(delay.RadioButton2, delay.RadioButton2->Width() - 3, delay.RadioButton2->Height() / 2);
    EXPECT_TRUE(delay.RadioButton2->Checked());
    EXPECT_EQ(delay.TempEdit->Text(), "68.0F");
}

// A temperature that is no number counts as 0, and the refresh that shows the distances after a
// read-all still completes and sends nothing.
TEST_F(DelayWindow, ARefreshAfterATemperatureThatIsNoNumberCompletesAndSendsNothing)
{
    for (const char* typed : {"1.2.3", "-", "--"}) {
        SCOPED_TRACE(typed);
        ClickIn(delay.TempEdit);
        delay.TempEdit->SelectAll();
        test::Type(delay.TempEdit, typed);  // typed, not committed yet
        ASSERT_EQ(delay.TempEdit->Text(), typed);
        const size_t mark = Settled();
        ASSERT_NO_THROW(ModelHook().RefreshFromParams(20));
        EXPECT_EQ(delay.TempEdit->Text(), "0.0C");
        EXPECT_EQ(delay.DelayEdit_m3->Text(), "3.31m");
        EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});
    }
}

// After typing in the temperature the step buttons, the wheel and the auto-repeat act on no delay
// until a delay edit is clicked again.
TEST_F(DelayWindow, AfterTypingATemperatureTheStepButtonsAndTheWheelDoNothing)
{
    ClickIn(delay.Chn3DelayEdit);
    TypeValue(delay.TempEdit, "15", Commit::Enter, nullptr);
    const size_t mark = Settled();
    test::Click(delay.Add1Btn);
    test::Click(delay.Reduce1Btn);
    test::Wheel(delay.Chn3DelayEdit, 120);
    test::Press(delay.Add1Btn, 5, 5);
    app.Advance(1000);
    test::Release(delay.Add1Btn, 5, 5);
    EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});
    EXPECT_EQ(delay.Chn3DelayEdit->Text(), "10.00ms");

    // The press on the step button takes the focus: the clicked edit's exit applies it first.
    ClickIn(delay.Chn3DelayEdit);
    test::Click(delay.Add1Btn);
    EXPECT_EQ(WritesSince(mark), (std::vector<SimWrite>{{Output3Delay, 500}, {Output3Delay, 501}}));
}

TEST_F(DelayWindow, OneWheelNotchStepsAndEveryWheelTurnIsHandled)
{
    const struct {
        int delta;
        int value;  // the delay after it
    } turns[] = {{120, 501}, {-120, 500}, {-120, 499}, {40, 499}, {240, 499}, {-240, 499}, {-1, 499}};
    ClickIn(delay.Chn3DelayEdit);
    for (ui::TControl* under : std::vector<ui::TControl*>{delay.Chn3DelayEdit, delay.TempEdit, delay.RadioButton2}) {
        for (const auto& t : turns) {
            SCOPED_TRACE(under->Name() + " " + std::to_string(t.delta));
            const std::string temperature = delay.TempEdit->Text();
            test::Wheel(under, t.delta);
            EXPECT_EQ(delay.Chn3DelayEdit->Text(), Fixed(t.value / 50.0, 2) + "ms");
            EXPECT_EQ(delay.TempEdit->Text(), temperature);
            EXPECT_FALSE(delay.RadioButton2->Checked());
        }
        test::Wheel(under, 120);  // back to 10.00 ms for the next control
    }
    app.Advance(200);
    EXPECT_EQ(Model().DevParams[7][8], 500);
}

// The wheel with Shift, Ctrl or Alt held steps as it does without, over the edit and elsewhere.
TEST_F(DelayWindow, TheWheelWithShiftCtrlOrAltHeldSteps)
{
    const struct {
        Qt::KeyboardModifiers held;
        int delta;
        int value;  // the delay after it
    } turns[] = {{Qt::ShiftModifier, 120, 501},  {Qt::ShiftModifier, -120, 500},
                 {Qt::ControlModifier, 120, 501}, {Qt::ControlModifier, -120, 500},
                 {Qt::AltModifier, 120, 501},     {Qt::AltModifier, -120, 500},
                 {Qt::AltModifier, -120, 499},    {Qt::AltModifier | Qt::ShiftModifier, 120, 500}};
    ClickIn(delay.Chn3DelayEdit);
    for (ui::TControl* under : std::vector<ui::TControl*>{delay.Chn3DelayEdit, delay.RadioButton2}) {
        for (const auto& t : turns) {
            SCOPED_TRACE(under->Name() + " " + std::to_string(t.held.toInt()) + " " + std::to_string(t.delta));
            const size_t mark = Settled();
            test::Wheel(under, t.delta, t.held);
            EXPECT_EQ(delay.Chn3DelayEdit->Text(), Fixed(t.value / 50.0, 2) + "ms");
            EXPECT_EQ(WritesOf(Output3Delay, mark), (std::vector<SimWrite>{{Output3Delay, t.value}}));
        }
    }
}

} // namespace
