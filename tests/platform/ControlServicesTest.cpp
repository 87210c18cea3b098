/*
 * Tests services around the controls: double clicks that can be switched off, the control under a
 * screen point, a placed cursor, the hint window, and image lists with their change links. Each
 * test gets a new form that is already shown, since screen points and mouse input need one. Mouse
 * handlers write to the fixture's log, drawn pictures are checked by pixel, and change links are
 * checked by counting calls.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/Panel.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

// A self-drawn control that logs its mouse handling.
class Logger : public TCustomControl {
public:
    // The handlers refer to the caller's log, so it has to outlive the control. A press that
    // carries ssDouble is logged under another name, which tells the second press of a double
    // click from a plain one.
    Logger(TWinControl* parent, std::vector<std::string>& log) : TCustomControl(parent)
    {
        CreateSurface();
        SetParent(parent);
        SetBounds(10, 10, 50, 30);
        OnClick = [&log](TObject*) { log.push_back("click"); };
        OnDblClick = [&log](TObject*) { log.push_back("dblclick"); };
        OnMouseDown = [&log](TObject*, TMouseButton, TShiftState s, int, int) {
            log.push_back(s & ssDouble ? "down double" : "down");
        };
    }
};

class ControlServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application().Initialize();
        form = std::make_unique<TForm>();
        form->SetBounds(100, 100, 300, 200);
        form->Show();
    }
    void TearDown() override { UseRealCursor(); }
    std::unique_ptr<TForm> form;
    std::vector<std::string> log;
};

TEST_F(ControlServicesTest, DoubleClicksArriveAsSecondPressesWhenSwitchedOff)
{
    // The same two presses and releases are sent in both cases. With double clicks on, OnDblClick
    // comes before the marked second press; with them off there are two ordinary clicks.
    struct Case {
        bool doubleClicks;
        std::vector<std::string> expected;
    } cases[] = {
        {true, {"down", "click", "dblclick", "down double"}},  // the double click's release gives no click
        {false, {"down", "click", "down", "click"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // Local to the pass, so it is gone before the next control is placed at the same bounds,
        // and before the form.
        Logger control(form.get(), log);
        EXPECT_TRUE(control.DoubleClicks());
        control.SetDoubleClicks(c.doubleClicks);
        test::DoubleClick(&control, 5, 5);
        EXPECT_EQ(log, c.expected) << c.doubleClicks;
    }
}

TEST_F(ControlServicesTest, TheControlUnderAScreenPointAndAPlacedCursor)
{
    auto* panel = Place<TPanel>(form.get(), form.get(), "panel", 20, 20, 100, 80);
    auto* inner = Place<TPanel>(form.get(), panel, "inner", 10, 10, 30, 30);
    QApplication::processEvents();
    // (5, 5) in the inner panel is (15, 15) in the outer one, so both contain the point and the
    // innermost wins. (80, 70) lies outside the inner panel, which ends at 40.
    EXPECT_EQ(FindControlAt(inner->ClientToScreen({5, 5})), inner);
    EXPECT_EQ(FindControlAt(panel->ClientToScreen({80, 70})), panel);
    EXPECT_EQ(FindControlAt({-5000, -5000}), nullptr);
    SetCursorPos({12, 34});
    EXPECT_EQ(CursorPos(), (TPoint{12, 34}));
}

TEST_F(ControlServicesTest, HintWindowStaysOnTheScreenWithoutTakingTheFocus)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    THintWindow hint;
    const TRect wanted = hint.CalcHintRect(200, "Mute");
    EXPECT_GT(wanted.Width(), 6);
    QWidget* focusBefore = QApplication::focusWidget();
    // Asked to show beyond the bottom-right corner: pulled back inside the work area.
    hint.ActivateHint(Bounds(area.right() - 10, area.bottom() - 5, 60, 20), "Mute");
    EXPECT_TRUE(hint.Visible());
    EXPECT_EQ(hint.Caption(), "Mute");
    // QRect's right() is the last column inside, hence the + 1. The hint was asked for 49 pixels
    // too far right and 14 too low, and is moved by that much without being resized.
    EXPECT_EQ(hint.Left() + 60, area.right() + 1);
    EXPECT_EQ(hint.Top() + 20, area.bottom() + 1);
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);
    hint.ReleaseHandle();
    EXPECT_FALSE(hint.Visible());
}

TEST_F(ControlServicesTest, ImageListCutsMasksAndDrawsEnabledOrGreyed)
{
    TImageList list;
    list.SetSize(4, 4);
    // Twelve by four pixels cut into three pictures of 4 by 4: a red one and two blue ones, the
    // last with a lime pixel in its top left corner.
    TBitmap strip(12, 4);
    strip.Canvas().Brush().SetColor(clRed);
    strip.Canvas().FillRect(Rect(0, 0, 4, 4));
    strip.Canvas().Brush().SetColor(clBlue);
    strip.Canvas().FillRect(Rect(4, 0, 12, 4));
    strip.Canvas().SetPixel(8, 0, clLime);
    // Add returns the index of the first picture added, so the masked set begins at 3 and its
    // third picture is 5.
    EXPECT_EQ(list.Add(strip), 0);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.AddMasked(strip, clLime), 3);
    EXPECT_EQ(list.Count(), 6);
    // Narrower than one picture: nothing is added and the result is -1.
    TBitmap tooSmall(3, 4);
    EXPECT_EQ(list.Add(tooSmall), -1);

    TBitmap out(20, 4);
    list.Draw(out.Canvas(), 0, 0, 0);
    list.Draw(out.Canvas(), 4, 0, 5);  // the masked third picture: lime left out
    list.Draw(out.Canvas(), 8, 0, 1, false);
    list.Draw(out.Canvas(), 12, 0, 99);  // nothing
    EXPECT_EQ(out.Canvas().Pixel(1, 1), clRed);
    // The masked corner leaves the new bitmap's white showing; the pixel beside it is drawn in
    // blue.
    EXPECT_EQ(out.Canvas().Pixel(4, 0), clWhite);
    EXPECT_EQ(out.Canvas().Pixel(5, 0), clBlue);
    const TColor greyed = out.Canvas().Pixel(9, 1);
    EXPECT_EQ(GetRValue(greyed), GetGValue(greyed));  // grey
    EXPECT_EQ(GetGValue(greyed), GetBValue(greyed));
    EXPECT_GT(GetRValue(greyed), 100);  // half transparent over white
    EXPECT_EQ(out.Canvas().Pixel(13, 1), clWhite);
    // A new picture size empties the list, so sizes are set before pictures are added.
    list.SetSize(8, 8);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ControlServicesTest, ImageListTellsItsChangeLinksOfEveryChangeUntilTheyLeave)
{
    int first = 0, second = 0;
    auto list = std::make_unique<TImageList>();
    TChangeLink a, b;
    a.OnChange = [&](TObject* sender) { first += sender == list.get(); };
    b.OnChange = [&](TObject*) { ++second; };
    list->RegisterChanges(&a);
    list->RegisterChanges(&b);
    list->RegisterChanges(&a);  // once only
    list->SetSize(4, 4);
    TBitmap strip(8, 4);
    list->Add(strip);
    list->Clear();
    // Setting the size, adding and clearing give one call each; registering a second time did not
    // double them.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 3);
    {
        TChangeLink gone;
        // Destroyed while registered. The Clear calls further down must not reach it.
        list->RegisterChanges(&gone);
    }  // leaves the list as it goes
    list->UnRegisterChanges(&b);
    // A link that leaves in its own handler is told no more, and the others still are.
    a.OnChange = [&](TObject*) {
        ++first;
        list->UnRegisterChanges(&a);
    };
    // The list is empty already, and Clear still tells its links. The first call removes a from
    // within its handler, so the second adds nothing and first ends at 4.
    list->Clear();
    list->Clear();
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 3);
    list->RegisterChanges(&b);
    // Links and list may be destroyed in either order. At the end of the test the links would go
    // first, so the list is destroyed by hand here to try the other way.
    list.reset();
    EXPECT_EQ(b.Sender(), nullptr);  // the list went first: the link knows
}

} // namespace
