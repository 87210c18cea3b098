// The framed edit: the background colour of each state probed inside the text area, the colour
// tracking, the frame's looks as drawn, hot tracking by focus and mouse, TabOnEnter, the loading
// phase, the frame controller and the cue text.
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrFrameController.h"
#include "platform/ui/SystemVersion.h"
#include "platform/ui/Themes.h"
#include "tests/controls/FrControlFixture.h"
#include "tests/support/UserInput.h"

#include <QApplication>

namespace {

// Six colours that differ from one another, so a probed pixel tells which property supplied it.
// They are plain RGB values because the probes read resolved pixels, not system colour constants.
constexpr ui::TColor Normal = ui::RGB(250, 250, 210), Focus = ui::RGB(255, 255, 0),
                     Disabled = ui::RGB(190, 190, 190), ReadOnlyCol = ui::RGB(0, 230, 230),
                     FrameCol = ui::RGB(200, 0, 0), HotCol = ui::RGB(0, 0, 200);

// Puts two edits on one form. Tests change and probe the first; the second is where the focus goes
// when the first has to lose it.
class FrEditTest : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        // Qt gives keyboard focus only inside the active window, so without this the focused
        // states could not be reached.
        QApplication::setActiveWindow(form->Widget()->window());
        // The 80 x 21 size is part of the tests: probe points such as column 79 or the button
        // strip at 62 to 78 are worked out from it.
        edit = Make<TFrEdit>(10, 10, 80, 21);
        other = Make<TFrEdit>(10, 40, 80, 21);
    }
    // Inside the text area, right of any text.
    ui::TColor Background() { return PixelAt(edit, edit->Width() - 6, edit->Height() / 2); }
    // The frame's left column at x, half way down.
    ui::TColor Left(int x) { return PixelAt(edit, x, edit->Height() / 2); }
    // Moves the pointer to (5, 5), which lies in the text area and left of the button strip, or
    // off the edit again. Neither the focus nor a mouse button is involved.
    static void Hover(TFrEdit* e, bool in)
    {
        if (in)
            test::MoveFree(e, 5, 5);
        else
            test::MoveOut(e);
    }

    TFrEdit* edit = nullptr;
    TFrEdit* other = nullptr;
};

// Later tests start from these values without setting them, above all the hidden fsFlat frame, the
// fsFlatBold hot style and a focus colour equal to the normal colour.
TEST_F(FrEditTest, StartsWithTheDefaultsOfTheFramedEdit)
{
    EXPECT_EQ(edit->Alignment(), ui::taLeftJustify);
    EXPECT_FALSE(edit->TabOnEnter());
    EXPECT_EQ(edit->DisabledColor(), ui::clBtnFace);
    // The same constant as Color() below. This equality is what lets the focus colour follow the
    // first change of the normal colour.
    EXPECT_EQ(edit->FocusColor(), ui::clWindow);
    EXPECT_EQ(edit->ReadOnlyColor(), ui::clInfoBk);
    EXPECT_FALSE(edit->ReadOnlyColorOnFocus());
    EXPECT_EQ(edit->FrameColor(), ui::clBtnShadow);
    EXPECT_EQ(edit->FrameHotColor(), ui::clBtnShadow);
    EXPECT_FALSE(edit->FrameHotTrack());
    EXPECT_EQ(edit->FrameHotStyle(), fsFlatBold);
    EXPECT_EQ(edit->FrameSides(), AllSides);
    EXPECT_EQ(edit->FrameStyle(), fsFlat);
    EXPECT_FALSE(edit->FrameVisible());
    EXPECT_EQ(edit->FramingPreference(), fpXPThemes);
    EXPECT_EQ(edit->FrameControllerNotifications(), AllFrameNotifications);
    EXPECT_EQ(edit->TextHint(), "");
    EXPECT_FALSE(edit->TextHintVisibleOnFocus());
    EXPECT_EQ(edit->Color(), ui::clWindow);
}

TEST_F(FrEditTest, TheBackgroundShowsTheColourOfTheState)
{
    struct Case {
        bool enabled, focused, readOnly, readOnlyOnFocus;
        ui::TColor expected;
    };
    // Disabled wins over everything. Next comes read-only, but on a focused edit only with
    // ReadOnlyColorOnFocus; then focus, then the normal colour. So read-only and focused gives
    // Focus without the flag and ReadOnlyCol with it, while the flag on an editable edit changes
    // nothing.
    const Case cases[] = {
        {true, false, false, false, Normal},      {true, true, false, false, Focus},
        {true, false, true, false, ReadOnlyCol},  {true, true, true, false, Focus},
        {true, true, true, true, ReadOnlyCol},    {true, false, true, true, ReadOnlyCol},
        {true, true, false, true, Focus},         {false, false, false, false, Disabled},
        {false, false, true, true, Disabled},     {false, true, true, true, Disabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " focused " << c.focused << " read-only "
                                        << c.readOnly << " on focus " << c.readOnlyOnFocus);
        edit->SetColor(Normal);
        edit->SetFocusColor(Focus);
        edit->SetDisabledColor(Disabled);
        edit->SetReadOnlyColor(ReadOnlyCol);
        edit->SetReadOnlyColorOnFocus(c.readOnlyOnFocus);
        edit->SetReadOnly(c.readOnly);
        if (c.focused)
            edit->SetFocus();
        // Disabling comes after the focus request, because a disabled edit could not take the
        // focus. The last case therefore covers an edit that is disabled while it is being used.
        edit->SetEnabled(c.enabled);
        // Color() reports the colour of the state, not the one last passed to SetColor. The pixel
        // probe then confirms that the edit was repainted with it.
        EXPECT_EQ(edit->Color(), c.expected);
        EXPECT_EQ(Background(), c.expected);
        // Back to the plain state: enabled, unfocused, editable shows the normal colour again.
        other->SetFocus();
        edit->SetEnabled(true);
        edit->SetReadOnly(false);
        EXPECT_EQ(Background(), Normal);
    }
}

TEST_F(FrEditTest, AFocusColourThatMatchedTheColourMovesWithItADistinctOneStays)
{
    // Both colours start as clWindow, so this call takes the focus colour along. Once it has been
    // set to a value of its own, the change to white below leaves it alone.
    edit->SetColor(Normal);
    EXPECT_EQ(edit->FocusColor(), Normal);
    edit->SetFocusColor(Focus);
    edit->SetColor(ui::clWhite);
    EXPECT_EQ(edit->FocusColor(), Focus);
    edit->SetFocus();
    EXPECT_EQ(Background(), Focus);
    other->SetFocus();
    EXPECT_EQ(Background(), ui::RGB(255, 255, 255));
}

// While focused, Color() returns the focus colour, so the edit has to keep the user's colour
// separately. If showing a state overwrote it, leaving the focus would have nothing to return to.
TEST_F(FrEditTest, TheColourOfTheStateIsNotTakenForTheUsersColour)
{
    edit->SetColor(Normal);
    edit->SetFocusColor(Focus);
    edit->SetFocus();
    EXPECT_EQ(edit->Color(), Focus);
    other->SetFocus();
    EXPECT_EQ(edit->Color(), Normal);
    EXPECT_EQ(edit->FocusColor(), Focus);
}

TEST_F(FrEditTest, ParentColourIsTrackedAsTheNormalColour)
{
    edit->SetParentColor(true);
    EXPECT_EQ(edit->Color(), form->Color());
    // The edit is not touched here: a later change of the form's colour has to reach it through
    // the parent colour link.
    form->SetColor(Normal);
    EXPECT_EQ(Background(), Normal);
    // Going into read-only and back makes the edit pick its colour from the stored normal colour
    // again. A parent colour that was only painted, not stored, would be lost at this point.
    edit->SetReadOnly(true);
    edit->SetReadOnly(false);
    EXPECT_EQ(edit->Color(), Normal);
}

TEST_F(FrEditTest, TheFrameIsDrawnInTheStyleOverTheBorderStrip)
{
    struct Case {
        const char* name;
        bool visible;
        TFrameStyle style;
        ui::TColor color;
        ui::TColor x0, x1, right;  // column 0, column 1, the last column
    };
    const ui::TColor shadow = ui::RGB(128, 128, 128), white = ui::RGB(255, 255, 255);
    // The flat frame rings column 0 and leaves column 1 in the edit's own colour; the bold one
    // takes both columns. The status rows expect no FrameCol at all, as that style derives its
    // shades from the edit's colour.
    const Case cases[] = {
        // No frame: the system's sunken edge stays.
        {"hidden", false, fsFlat, Normal, shadow, ui::RGB(64, 64, 64), white},
        {"flat", true, fsFlat, Normal, FrameCol, Normal, FrameCol},
        {"flat bold", true, fsFlatBold, Normal, FrameCol, FrameCol, FrameCol},
        // 3-D styles are tinted from a colour that is not clWindow, D50 and L100 of white.
        {"status on white", true, fsStatus, ui::clWhite, ui::RGB(202, 202, 202), ui::clWhite, white},
        {"status on clWindow", true, fsStatus, ui::clWindow, shadow, white, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run on one edit without a reset, so each also checks the switch from the look
        // before it. FrameCol is set even for the hidden frame, where none of it may appear.
        edit->SetFrameVisible(c.visible);
        edit->SetFrameStyle(c.style);
        edit->SetFrameColor(FrameCol);
        edit->SetColor(c.color);
        // Some expected values are colour constants such as clWhite, so they are resolved to RGB
        // before being compared with a pixel.
        EXPECT_EQ(Left(0), ui::ColorToRGB(c.x0));
        EXPECT_EQ(Left(1), ui::ColorToRGB(c.x1));
        EXPECT_EQ(PixelAt(edit, edit->Width() - 1, edit->Height() / 2), ui::ColorToRGB(c.right));
    }
}

TEST_F(FrEditTest, FrameSidesLimitTheStyleButTheColourRingCoversTheWholeStrip)
{
    edit->SetColor(Normal);
    edit->SetFrameVisible(true);
    edit->SetFrameColor(FrameCol);
    // Left and right are switched off. Their columns must show the edit's colour, not the greys
    // 128 and 64 of the system's sunken edge, which would mean the strip was left unpainted.
    edit->SetFrameSides(SideBit(sdTop) | SideBit(sdBottom));
    EXPECT_EQ(Left(0), Normal);
    EXPECT_EQ(Left(1), Normal);
    EXPECT_EQ(PixelAt(edit, 40, 0), FrameCol);
    EXPECT_EQ(PixelAt(edit, 40, edit->Height() - 1), FrameCol);
}

TEST_F(FrEditTest, AHotTrackedFrameShowsTheHotStyleWhileFocusedOrHovered)
{
    // The tracked pass comes first, so the second pass also checks that tracking can be turned off
    // again on the same edit.
    for (bool hotTrack : {true, false}) {
        SCOPED_TRACE(hotTrack ? "hot-tracked" : "not hot-tracked");
        edit->SetColor(Normal);
        edit->SetFrameVisible(true);
        edit->SetFrameColor(FrameCol);
        edit->SetFrameHotColor(HotCol);
        edit->SetFrameHotTrack(hotTrack);
        // At rest the fsFlat frame leaves column 1 in the normal colour. Only the two-pixel hot
        // style colours it, so this column shows the change of style and column 0 the change of
        // colour.
        const ui::TColor hot1 = hotTrack ? HotCol : Normal;  // fsFlatBold's second ring
        const ui::TColor hot0 = hotTrack ? HotCol : FrameCol;
        EXPECT_EQ(Left(1), Normal);
        edit->SetFocus();
        EXPECT_EQ(Left(0), hot0);
        EXPECT_EQ(Left(1), hot1);
        // The focus leaves before the pointer arrives, so each trigger is tested alone. The pass
        // also ends unfocused and unhovered, which the next pass needs for its check at rest.
        other->SetFocus();
        EXPECT_EQ(Left(1), Normal);
        Hover(edit, true);
        EXPECT_EQ(Left(0), hot0);
        EXPECT_EQ(Left(1), hot1);
        Hover(edit, false);
        EXPECT_EQ(Left(0), FrameCol);
        EXPECT_EQ(Left(1), Normal);
    }
}

// Turning hot tracking on has side effects: a hidden frame becomes visible, and a narrower choice
// of sides made earlier is replaced by all four.
TEST_F(FrEditTest, FrameHotTrackShowsTheFrameOnAllSides)
{
    edit->SetFrameSides(SideBit(sdLeft));
    edit->SetFrameHotTrack(true);
    EXPECT_TRUE(edit->FrameVisible());
    EXPECT_EQ(edit->FrameSides(), AllSides);
}

TEST_F(FrEditTest, MouseEnterAndLeaveReachTheirHandlersBeforeTheFrameChanges)
{
    edit->SetFrameHotTrack(true);
    // Starts as true so that the test also fails if the handler is never called.
    bool hotInHandler = true;
    edit->OnMouseEnter = [&](ui::TObject*) { hotInHandler = edit->FrameHot(); };
    Hover(edit, true);
    EXPECT_FALSE(hotInHandler);
    EXPECT_TRUE(edit->FrameHot());
}

TEST_F(FrEditTest, TabOnEnterMovesTheFocusAndEnterNeverReachesOnKeyPress)
{
    struct Case {
        const char* name;
        bool tabOnEnter;
        ui::TAlignment alignment;
        int major, minor;
        bool focusMoves, enterReachesKeyPress;
    };
    // With TabOnEnter the key moves the focus and is swallowed. Without it the key arrives as
    // character 13 and the focus stays, except for right-justified text on system version 4.0,
    // where it is dropped and nothing moves.
    const Case cases[] = {
        {"TabOnEnter", true, ui::taLeftJustify, 6, 1, true, false},
        {"plain: the windows apply values on Enter", false, ui::taCenter, 6, 1, false, true},
        {"right-justified", false, ui::taRightJustify, 6, 1, false, true},
        {"right-justified on 4.0 drops Enter", false, ui::taRightJustify, 4, 0, false, false},
    };
    // SystemVersion() hands out a reference to shared state, and the loop overwrites it. The copy
    // is written back at the end, or later tests would run as if on version 4.0.
    const ui::TSystemVersion saved = ui::SystemVersion();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::SystemVersion().Major = c.major;
        ui::SystemVersion().Minor = c.minor;
        std::vector<char32_t> typed;
        edit->SetTabOnEnter(c.tabOnEnter);
        edit->SetAlignment(c.alignment);
        // Installed anew on each pass because it captures that pass's vector by reference, and the
        // vector is gone when the pass ends.
        edit->OnKeyPress = [&](ui::TObject*, char32_t& key) { typed.push_back(key); };
        // Needed on each pass, since the TabOnEnter case leaves the focus on the other edit.
        edit->SetFocus();
        test::Enter(edit);
        // Lets a focus change that is still waiting in the event queue take place before the focus
        // is checked.
        QApplication::processEvents();
        EXPECT_EQ(other->Focused(), c.focusMoves);
        EXPECT_EQ(edit->Focused(), !c.focusMoves);
        EXPECT_EQ(typed, c.enterReachesKeyPress ? std::vector<char32_t>{13} : std::vector<char32_t>{});
        // An ordinary key must still reach the handler in every case, including those where Enter
        // was swallowed. It is sent to the edit directly, even if the focus has moved on.
        test::Type(edit, "5");
        EXPECT_EQ(typed.back(), U'5');
    }
    ui::SystemVersion() = saved;
}

TEST_F(FrEditTest, NothingIsColouredWhileLoadingAndEverythingAtLoaded)
{
    // Declared outside the block so that the edit can be examined after the loading scope has
    // closed.
    TFrEdit* loaded = nullptr;
    {
        // Imitates a form being read from its resource: the properties below are set while the
        // edit counts as loading, and Finish ends that phase.
        ui::TLoadingScope scope;
        loaded = new TFrEdit(form.get());
        loaded->SetParent(form.get());
        loaded->SetColor(Normal);
        loaded->SetDisabledColor(Disabled);
        loaded->SetEnabled(false);
        // Already disabled, yet still in its normal colour: the state colour is held back during
        // loading. Applied too early, it could be mistaken for the colour being loaded.
        EXPECT_EQ(loaded->Color(), Normal);
        scope.Finish();
    }
    EXPECT_EQ(loaded->Color(), Disabled);
    loaded->SetEnabled(true);
    EXPECT_EQ(loaded->Color(), Normal);
}

TEST_F(FrEditTest, TheFrameControllerSetsWhatItsNotificationsAccept)
{
    auto controller = std::make_unique<TFrFrameController>();
    controller->SetFrameColor(FrameCol);
    controller->SetFocusColor(Focus);
    controller->SetFrameHotTrack(true);
    // Takes the focus colour out of the mask. This is done before attaching, because attaching
    // applies the controller's present values at once.
    edit->SetFrameControllerNotifications(AllFrameNotifications & ~FrameNotificationBit(fcpFocusColor));
    edit->SetFrameController(controller.get());
    EXPECT_EQ(edit->FrameColor(), FrameCol);
    EXPECT_TRUE(edit->FrameHotTrack());
    EXPECT_TRUE(edit->FrameVisible());
    // The controller holds Focus, but the masked notification keeps the edit at its default.
    EXPECT_EQ(edit->FocusColor(), ui::clWindow);
    // A change made while attached is passed on at once and repaints the edit.
    controller->SetColor(Normal);
    EXPECT_EQ(Background(), Normal);
    // The controller goes first here. It has to clear the edit's pointer, which would otherwise
    // dangle; setting null afterwards on an edit already detached must be harmless.
    controller.reset();
    EXPECT_EQ(edit->FrameController(), nullptr);
    edit->SetFrameController(nullptr);
}

TEST_F(FrEditTest, AnEditFreedBeforeItsControllerLeavesItsList)
{
    TFrFrameController controller;
    auto* gone = Make<TFrEdit>();
    gone->SetFrameController(&controller);
    // The opposite order: the edit goes first and must take itself off the controller's list,
    // because the next colour change walks that list.
    delete gone;
    controller.SetFrameColor(FrameCol);  // must not reach the freed edit
    EXPECT_EQ(edit->FrameColor(), ui::clBtnShadow);
}

// The least that makes themes count as enabled; everything else comes from the base service.
class ActiveTheme : public ui::ThemeService {
public:
    bool ThemesEnabled() const override { return true; }
};

TEST_F(FrEditTest, UnderAThemeTheCueShowsAndTheFrameIsTheThemesUnlessCustomFramed)
{
    edit->SetTextHint("Name");
    EXPECT_EQ(edit->ShownCueBanner(), "");  // no theme: never shown
    ui::InstallThemes(std::make_unique<ActiveTheme>());
    // A different text from the first hint, so the banner read next can only come from this call,
    // made with the theme in place.
    edit->SetTextHint("Output name");
    EXPECT_EQ(edit->ShownCueBanner(), "Output name");
    edit->SetFocus();
    EXPECT_EQ(edit->ShownCueBanner(), "");
    // Takes effect at once, while the edit already has the focus.
    edit->SetTextHintVisibleOnFocus(true);
    EXPECT_EQ(edit->ShownCueBanner(), "Output name");

    edit->SetColor(Normal);
    edit->SetFrameVisible(true);
    edit->SetFrameColor(FrameCol);
    EXPECT_TRUE(edit->UseThemes());
    // Only says that the frame colour is not used, because the theme's own pixels are not fixed by
    // this test. Custom framing then brings FrameCol back with the theme still active.
    EXPECT_NE(Left(0), FrameCol);
    edit->SetFramingPreference(fpCustomFraming);
    EXPECT_FALSE(edit->UseThemes());
    EXPECT_EQ(Left(0), FrameCol);
    // The theme service is shared by the whole program, so it is removed again for the tests that
    // expect unthemed drawing.
    ui::InstallThemes(nullptr);
}

TEST_F(FrEditTest, TextIsWhatWasTypedAndWritingReplacesIt)
{
    edit->SetFocus();
    test::Type(edit, "12.5");
    EXPECT_EQ(edit->Text(), "12.5");
    // Replaces the whole text. Inserting at the caret would have given 12.5-3.
    edit->SetText("-3");
    EXPECT_EQ(edit->Text(), "-3");
}

// ---- the embedded button: a 16-pixel strip at (62, 2, 78, 19) of an 80 x 21 edit ----

constexpr ui::TColor Black = ui::RGB(0, 0, 0);
// The border takes 2 pixels on each side: the right edge is 80 - 2 = 78, the left 78 - 16 = 62,
// the bottom 21 - 2 = 19. Right and bottom are exclusive, so the last button pixel is (77, 18).
const ui::TRect Strip = ui::Rect(62, 2, 78, 19);

TEST_F(FrEditTest, TheButtonTakesAStripFromTheTextWhileItsSettingsShowIt)
{
    const ui::TColor ground = ui::ColorToRGB(edit->Color());
    // This point lies inside the strip but clear of both the edge and the arrow, so it shows
    // either the text ground or the button face.
    EXPECT_EQ(PixelAt(edit, 66, 6), ground);
    edit->SetButtonVisible(true);
    ASSERT_TRUE(edit->ButtonShown());
    EXPECT_EQ(edit->ButtonRect(), Strip);
    EXPECT_EQ(PixelAt(edit, 62, 2), ui::ColorToRGB(ui::cl3DLight));  // the raised button
    EXPECT_EQ(PixelAt(edit, 77, 18), ui::ColorToRGB(ui::cl3DDkShadow));
    EXPECT_EQ(PixelAt(edit, 66, 6), ui::ColorToRGB(ui::clBtnFace));
    EXPECT_EQ(PixelAt(edit, 70, 12), Black);  // the arrow's tip
    // Text typed past the edit's end stays out of the strip.
    edit->SetFocus();
    test::Type(edit, "WWWWWWWWWWWWWWWWWWWW");
    // Column 65 is inside the strip, left of the arrow, and the rows skip the button's edges. Any
    // text running into the button would show here.
    for (int y = 4; y < 17; ++y)
        EXPECT_EQ(PixelAt(edit, 65, y), ui::ColorToRGB(ui::clBtnFace)) << "row " << y;

    edit->SetReadOnly(true);
    EXPECT_FALSE(edit->ButtonShown());
    // A hidden button has an empty rectangle, so no point can hit it.
    EXPECT_EQ(edit->ButtonRect(), ui::TRect{});
    edit->SetReadOnly(false);
    EXPECT_TRUE(edit->ButtonShown());
    // The edit still has the focus from the typing above, so the button stays until the focus
    // moves away.
    edit->SetButtonOnFocus(true);  // shown only while the edit has the focus
    EXPECT_TRUE(edit->ButtonShown());
    test::Focus(other);
    EXPECT_FALSE(edit->ButtonShown());
    test::Focus(edit);
    EXPECT_TRUE(edit->ButtonShown());
    edit->SetButtonVisible(false);
    EXPECT_FALSE(edit->ButtonShown());
    EXPECT_EQ(PixelAt(edit, 66, 6), ui::ColorToRGB(edit->Color()));
}

TEST_F(FrEditTest, APressOnTheButtonFocusesTheEditAndPressesItWithoutTheEditsOwnMouseEvents)
{
    edit->SetButtonVisible(true);
    // The focus starts elsewhere, so the logged word "focused" proves that the press moves it
    // before OnButtonDown is called.
    test::Focus(other);
    edit->OnMouseDown = LogMouse("mouse down");
    edit->OnMouseUp = LogMouse("mouse up");
    edit->OnClick = Log("click");
    // The pressed state lasts only until the release, so its look is probed from inside the
    // handler. The arrow's tip moves from (70, 12) to (71, 13).
    edit->OnButtonDown = [&](ui::TObject* sender) {
        EXPECT_EQ(sender, edit);
        log.push_back(edit->Focused() ? "button down, focused" : "button down");
        EXPECT_EQ(edit->ButtonState(), ebsPressed);
        EXPECT_EQ(PixelAt(edit, 62, 2), ui::ColorToRGB(ui::clBtnShadow));  // pushed: flat
        EXPECT_EQ(PixelAt(edit, 71, 13), Black);                           // the arrow one pixel lower right
    };
    edit->OnButtonClick = Log("button click");
    ClickAt(edit, QPoint(70, 10));  // as the system delivers it: no focus given beforehand
    EXPECT_EQ(log, (std::vector<std::string>{"button down, focused", "button click"}));
    EXPECT_EQ(edit->ButtonState(), ebsNormal);
    EXPECT_EQ(PixelAt(edit, 62, 2), ui::ColorToRGB(ui::cl3DLight));

    log.clear();
    test::Click(edit, 70, 10, ui::mbRight);  // the right button does nothing on the button
    test::DoubleClick(edit, 70, 10);          // each press of a double click presses it
    // Two pairs, both from the double click; the right click before it adds nothing, not even a
    // mouse down of the edit.
    EXPECT_EQ(log, (std::vector<std::string>{"button down, focused", "button click", "button down, focused",
                                             "button click"}));
    log.clear();
    test::Click(edit, 20, 10);  // the text keeps its own mouse
    EXPECT_EQ(log, (std::vector<std::string>{"mouse down", "mouse up", "click"}));

    log.clear();
    test::Key(edit, Qt::Key_F4);
    test::Key(edit, Qt::Key_Down, Qt::AltModifier);
    test::Key(edit, Qt::Key_F4, Qt::ControlModifier);  // not with a modifier
    test::Key(edit, Qt::Key_Down);
    // F4 and Alt+Down each give a full press and click. Ctrl+F4 and plain Down give none.
    EXPECT_EQ(log, (std::vector<std::string>{"button down, focused", "button click", "button down, focused",
                                             "button click"}));
}

// Disabled while its button is held, by itself or with its window, the edit forgets the press:
// enabled again, a click on the text is the text's, and the next press on the button presses it.
TEST_F(FrEditTest, DisablingTheEditEndsAPressOnItsButton)
{
    edit->SetButtonVisible(true);
    edit->OnMouseDown = LogMouse("mouse down");
    edit->OnButtonDown = Log("button down");
    // The form is the second case: disabling a parent disables the edit without a call on the edit
    // itself.
    for (ui::TControl* disabled : {static_cast<ui::TControl*>(edit), static_cast<ui::TControl*>(form.get())}) {
        SCOPED_TRACE(disabled->Name());
        test::Press(edit, 70, 10);
        disabled->SetEnabled(false);
        // The release arrives while the edit is disabled, so the edit cannot count on it to end
        // the press.
        test::Release(edit, 70, 10);
        disabled->SetEnabled(true);
        // Drops the entry of the held press, so only the two clicks that follow are compared.
        log.clear();
        test::Click(edit, 20, 10);
        test::Click(edit, 70, 10);
        EXPECT_EQ(log, (std::vector<std::string>{"mouse down", "button down"}));
    }
}

TEST_F(FrEditTest, AFlatButtonShowsTheEditsGroundUntilFocusedOrHovered)
{
    edit->SetButtonVisible(true);
    edit->SetFlatButton(true);
    // A focused edit draws its flat button raised, so the focus has to be elsewhere for the flat
    // look.
    test::Focus(other);
    EXPECT_EQ(PixelAt(edit, 62, 2), ui::ColorToRGB(edit->Color()));
    EXPECT_EQ(PixelAt(edit, 70, 12), Black);
    // The pointer is over the text, not the button: hovering anywhere on the edit is enough. The
    // edge then uses highlight and shadow, not the 3-D light and dark shadow of the ordinary
    // button.
    Hover(edit, true);
    EXPECT_EQ(PixelAt(edit, 62, 2), ui::ColorToRGB(ui::clBtnHighlight));
    EXPECT_EQ(PixelAt(edit, 77, 18), ui::ColorToRGB(ui::clBtnShadow));
    EXPECT_EQ(PixelAt(edit, 66, 6), ui::ColorToRGB(ui::clBtnFace));
    Hover(edit, false);
    EXPECT_EQ(PixelAt(edit, 66, 6), ui::ColorToRGB(edit->Color()));
    test::Focus(edit);
    EXPECT_EQ(PixelAt(edit, 66, 6), ui::ColorToRGB(ui::clBtnFace));
}

} // namespace

