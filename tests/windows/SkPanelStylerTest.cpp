// The panel styler: its presets reach exactly the panels that name it, once per change; the
// library's style index; following the desktop's colour scheme; copies.
#include "controls/skinned/SkPanel.h"
#include "controls/skinned/SkPanelStyler.h"
#include "platform/ui/Exceptions.h"
#include "tests/controls/FrControlFixture.h"

namespace {

using namespace SkPanel;

// A panel that counts the settings it is given, and from where.
class CountingPanel : public TSkPanel {
public:
    using TSkPanel::TSkPanel;
    // Notes the address before handing on to the real method, so an entry means one call received,
    // in the order of the calls. The panel still takes the settings and its colours can be checked
    // as well.
    void ApplySettings(TSkPanelSettings& settings) override
    {
        applied.push_back(&settings);
        TSkPanel::ApplySettings(settings);
    }
    // Addresses, not copies: comparing them with &styler->Settings() proves that the panel was
    // given the styler's own object and not another with equal values.
    std::vector<TSkPanelSettings*> applied;
};

class SkPanelStylerTest : public FrControlFixture {
protected:
    // The parent is the form in every case; only the owner can differ, which lets a test part
    // ownership from placement on the form.
    CountingPanel* Panel(TSkPanelStyler* styler, ui::TComponent* owner = nullptr)
    {
        auto* p = new CountingPanel(owner ? owner : form.get());
        p->SetParent(form.get());
        p->SetStyler(styler);
        // Setting a styler applies its settings at once, so that entry is dropped here and the
        // tests count from zero.
        p->applied.clear();
        return p;
    }
    // Counts the settings' changes, passing each on to the styler.
    int* CountChanges(TSkPanelStyler* styler)
    {
        // The counter is shared by the handler and by counts, so the returned pointer stays valid
        // until the fixture goes, even if the styler is deleted first. Calling this again on the
        // same styler wraps the earlier wrapper: both counters then run and the styler's own
        // handler is still reached once.
        auto count = std::make_shared<int>(0);
        // The styler must already have its handler in OnChange, because the wrapper calls it
        // without a check. Without that call the change would be counted but no panel would be
        // given the settings.
        ui::TNotifyEvent inner = styler->Settings().OnChange;
        styler->Settings().OnChange = [count, inner](ui::TObject* sender) {
            ++*count;
            inner(sender);
        };
        counts.push_back(count);
        return count.get();
    }
    std::vector<std::shared_ptr<int>> counts;
};

TEST_F(SkPanelStylerTest, EachStyleAppliesOnceToThePanelsThatNameTheStyler)
{
    auto* styler = new TSkPanelStyler(form.get());
    auto* other = new TSkPanelStyler(form.get());
    CountingPanel* mine[] = {Panel(styler), Panel(styler)};
    CountingPanel* theirs = Panel(other);
    CountingPanel* none = Panel(nullptr);
    // The panel made with this owner has the same parent and the same styler as the two in mine.
    // That it gets nothing shows that naming the styler is not enough: the owner has to match too.
    ui::TComponent elsewhere;
    CountingPanel* foreign = Panel(styler, &elsewhere);  // not owned by the styler's owner
    int* changes = CountChanges(styler);
    // Walks the enumeration by number, so the styles between these two must stay contiguous. The
    // first round sets psXP on a styler that already stands at psXP, and this must still count as
    // one change.
    for (int style = psXP; style <= psOffice2010Black; ++style) {
        SCOPED_TRACE(style);
        *changes = 0;
        for (CountingPanel* p : {mine[0], mine[1], theirs, none, foreign})
            p->applied.clear();
        styler->SetStyle(TSkPanelStyle(style));
        // A preset writes many fields, yet the change is reported once; a notification for each
        // field would repaint every panel again and again.
        EXPECT_EQ(*changes, 1);
        for (CountingPanel* p : mine)
            EXPECT_EQ(p->applied, (std::vector<TSkPanelSettings*>{&styler->Settings()}));
        EXPECT_TRUE(theirs->applied.empty());
        EXPECT_TRUE(none->applied.empty());
        EXPECT_TRUE(foreign->applied.empty());
        // Compares with the styler's current values instead of fixed numbers, so this loop needs
        // no edit when a preset's colours change.
        EXPECT_EQ(mine[0]->Color(), styler->Settings().Color());
        EXPECT_EQ(mine[1]->Caption().Color(), styler->Settings().Caption().Color());
    }
}

TEST_F(SkPanelStylerTest, CustomAppliesTheSettingsAsTheyAre)
{
    auto* styler = new TSkPanelStyler(form.get());
    CountingPanel* p = Panel(styler);
    styler->SetStyle(psOffice2007Luna);
    // The single entry in applied comes from the Luna preset one line earlier; the setter itself
    // adds none.
    styler->Settings().SetColor(ui::clRed);  // a plain field: nothing applied yet
    EXPECT_TRUE(p->applied.size() == 1 && p->Color() != ui::clRed);
    // Choosing psCustom is what pushes hand-made edits to the panels: it writes no preset over the
    // settings and only reports the change, which makes the second entry.
    styler->SetStyle(psCustom);
    EXPECT_EQ(p->applied.size(), 2u);
    EXPECT_EQ(p->Color(), ui::clRed);
    // The same number as mirrorTo in the psOffice2007Luna row of the preset table further down;
    // the two have to change together.
    EXPECT_EQ(p->ColorMirrorTo(), ui::TColor(16773863));  // the rest as Luna left it
    EXPECT_EQ(styler->Style(), psCustom);
}

TEST_F(SkPanelStylerTest, ThePanelTakesItsStylersSettingsWhenSetAndAfterLoading)
{
    auto* styler = new TSkPanelStyler(form.get());
    // Terminal serves here because its collapsed colour, clHighlight, differs from the clGray that
    // a panel shows before any settings reach it.
    styler->SetStyle(psTerminal);
    auto* p = new TSkPanel(form.get());
    p->SetStyler(styler);
    EXPECT_EQ(p->CollapsColor(), ui::clHighlight);
    TSkPanel* loaded;
    {
        // While the scope is loading, the panel remembers its styler but does not take the
        // settings. They arrive when loading finishes, so values still being read are not mixed
        // with the styler's.
        ui::TLoadingScope loading;
        loaded = new TSkPanel(form.get());
        loaded->SetStyler(styler);
        EXPECT_EQ(loaded->CollapsColor(), ui::clGray);  // held while loading
        loading.Finish();
    }
    EXPECT_EQ(loaded->CollapsColor(), ui::clHighlight);
    // A styler that goes leaves its panels their look.
    delete styler;
    // Deleting the styler clears the reference in both panels, including the one that got it
    // during loading. The colours stay because the panel holds its own copies of the values.
    EXPECT_EQ(p->Styler(), nullptr);
    EXPECT_EQ(loaded->Styler(), nullptr);
    EXPECT_EQ(p->CollapsColor(), ui::clHighlight);
}

TEST_F(SkPanelStylerTest, AutoThemeAdaptTakesTheClassicSchemeAtLoadingAndOnThemeChanges)
{
    TSkPanelStyler* adapting;
    TSkPanelStyler* plain;
    {
        ui::TLoadingScope loading;
        adapting = new TSkPanelStyler(form.get());
        adapting->SetAutoThemeAdapt(true);
        plain = new TSkPanelStyler(form.get());
        loading.Finish();
    }
    // Only the styler with AutoThemeAdapt has moved; the plain one keeps psXP, the style a new
    // styler starts with.
    EXPECT_EQ(adapting->Style(), psOffice2003Classic);
    EXPECT_EQ(plain->Style(), psXP);
    // Moves away from the classic style first; otherwise the check after the event would pass even
    // if the event did nothing.
    adapting->SetStyle(psFlat);
    QEvent change(QEvent::ThemeChange);  // as the desktop tells the window
    // sendEvent delivers before it returns, so the new style can be checked without running the
    // event loop.
    QApplication::sendEvent(form->Widget()->window(), &change);
    EXPECT_EQ(adapting->Style(), psOffice2003Classic);
    EXPECT_EQ(plain->Style(), psXP);
    // The notifier is a control of its own on the form, which is how the styler, itself no
    // control, hears of the window's event. With a width of 0 it covers nothing.
    EXPECT_EQ(adapting->Notifier().Parent(), form.get());
    EXPECT_EQ(adapting->Notifier().Width(), 0);
}

TEST_F(SkPanelStylerTest, TheStyleIndexOfTheLibraryPicksAStyle)
{
    struct Case {
        int index;
        TSkPanelStyle style;  // psCustom: unchanged
    };
    // Indexes 8, 16 and 127 pick nothing, 8 being a gap inside the range. From 128 on the count
    // starts again: 128 acts as 0, and 128 + 15 = 143 acts as 15.
    const Case cases[] = {{0, psOffice2003Blue}, {1, psOffice2003Silver}, {2, psOffice2003Olive},
                          {3, psOffice2003Classic}, {4, psOffice2007Luna}, {5, psOffice2007Obsidian},
                          {6, psWindowsXP}, {7, psWhidbey}, {8, psCustom}, {9, psOffice2007Silver},
                          {10, psWindowsVista}, {11, psWindows7}, {12, psTerminal}, {13, psOffice2010Blue},
                          {14, psOffice2010Silver}, {15, psOffice2010Black}, {16, psCustom}, {127, psCustom},
                          {128, psOffice2003Blue}, {128 + 15, psOffice2010Black}};
    auto* styler = new TSkPanelStyler(form.get());
    ISkStyleable* styleable = styler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // No index leads to psFlat, so finding it afterwards can only mean that nothing was
        // picked. It is set before the new counter is hooked in, so this change is not counted.
        styler->SetStyle(psFlat);
        // Each round adds one more wrapper around OnChange; only the newest counter is read.
        const int* changes = CountChanges(styler);
        styleable->ApplyStylePreset(c.index);
        EXPECT_EQ(styler->Style(), c.style == psCustom ? psFlat : c.style);
        EXPECT_EQ(*changes, c.style == psCustom ? 0 : 1);
    }
}

TEST_F(SkPanelStylerTest, TheTellingPresetRowsHoldTheirColours)
{
    // The values follow this order: the panel, its caption, its status bar. Nearly all fields are
    // colours, so two swapped values would still compile and show up only as a failed check.
    struct Row {
        TSkPanelStyle style;
        ui::TColor color, colorTo, mirror, mirrorTo, border;
        bool shadow;
        ui::TColor collaps, captionColor, captionColorTo, captionFont;
        TGradientDirection captionDirection;
        ui::TColor barColor, barColorTo, barBorder, barFont;
    };
    using namespace ui;
    const Row rows[] = {
        {psXP, 16777215, 14938354, clNone, clNone, 8421504, true, clBtnFace, clHighlight, 16711680, clHighlightText,
         gdHorizontal, 14938354, 16777215, 12632256, 0},
        {psFlat, clBtnFace, clNone, clNone, clNone, 8421504, false, clBtnFace, clHighlight, clNone, clHighlightText,
         gdHorizontal, clBtnFace, clNone, 12632256, 0},
        {psOffice2003Blue, 16640730, 14986888, clNone, clNone, 8421504, false, clNone, 14059353, 9648131, 16777215,
         gdVertical, 14716773, 16374724, clNone, 16777215},
        {psOffice2007Luna, 16445929, 15587527, 15587527, 16773863, 16765615, false, clNone, 16773091, 16765615, 0,
         gdVertical, 16245715, 16109747, 16765615, 7485192},
        {psTerminal, clBtnFace, clNone, clNone, clNone, 8421504, false, clHighlight, 12632256, clNone, 0,
         gdVertical, 12632256, clNone, 0, 0},
        {psOffice2010Black, 12566463, 9539985, clNone, clNone, 7171437, false, clNone, 12566463, 9539985, 14145494,
         gdVertical, 12566463, 9539985, 12566463, 14145494},
    };
    auto* styler = new TSkPanelStyler(form.get());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.style);
        styler->SetStyle(psWindows7);  // whatever came before is overwritten
        styler->SetStyle(r.style);
        TSkPanelSettings& s = styler->Settings();
        EXPECT_EQ(s.Color(), r.color);
        EXPECT_EQ(s.ColorTo(), r.colorTo);
        EXPECT_EQ(s.ColorMirror(), r.mirror);
        EXPECT_EQ(s.ColorMirrorTo(), r.mirrorTo);
        EXPECT_EQ(s.BorderColor(), r.border);
        EXPECT_EQ(s.BorderShadow(), r.shadow);
        EXPECT_EQ(s.CollapsColor(), r.collaps);
        // From here on, values written as constants are those that all the rows above share; a
        // preset that differs in them belongs in the checks after the loop.
        EXPECT_EQ(s.BevelInner(), bvNone);
        EXPECT_EQ(s.BevelOuter(), bvNone);
        EXPECT_EQ(s.BorderStyle(), bsNone);
        EXPECT_EQ(s.Caption().Color(), r.captionColor);
        EXPECT_EQ(s.Caption().ColorTo(), r.captionColorTo);
        EXPECT_EQ(s.Caption().Font().Color(), r.captionFont);
        EXPECT_EQ(s.Caption().GradientDirection(), r.captionDirection);
        EXPECT_EQ(s.Caption().ShadeType(), stNormal);
        EXPECT_EQ(s.StatusBar().Color(), r.barColor);
        EXPECT_EQ(s.StatusBar().ColorTo(), r.barColorTo);
        EXPECT_EQ(s.StatusBar().BorderColor(), r.barBorder);
        EXPECT_EQ(s.StatusBar().Font().Color(), r.barFont);
        EXPECT_EQ(s.StatusBar().BorderStyle(), bsSingle);
        EXPECT_FALSE(s.StatusBar().BevelInner());
    }
    // The rows with their own shape: the skin's metal caption, the raised classic panels.
    styler->SetStyle(psSkin);
    EXPECT_EQ(styler->Settings().Caption().ShadeType(), stRMetal);
    EXPECT_TRUE(styler->Settings().Caption().Visible());
    // These two styles turn the shared shape around: a raised outer bevel, a status bar with an
    // inner bevel in place of its border, and no caption.
    for (TSkPanelStyle style : {psClassic, psWindowsXP}) {
        styler->SetStyle(style);
        EXPECT_EQ(styler->Settings().BevelOuter(), bvRaised);
        EXPECT_EQ(styler->Settings().StatusBar().BorderStyle(), bsNone);
        EXPECT_TRUE(styler->Settings().StatusBar().BevelInner());
        EXPECT_FALSE(styler->Settings().Caption().Visible());
    }
}

TEST_F(SkPanelStylerTest, CopiesTakeTheValuesAndTheStyle)
{
    auto* source = new TSkPanelStyler(form.get());
    // With psCustom as the style, copying it runs no preset, so the red set by hand must survive
    // in the copy.
    source->SetStyle(psCustom);
    source->Settings().SetColor(ui::clRed);
    source->SetComments("notes");
    source->SetAutoThemeAdapt(true);
    auto* copy = new TSkPanelStyler(form.get());
    CountingPanel* p = Panel(copy);
    copy->Assign(source);
    EXPECT_EQ(copy->Style(), psCustom);
    EXPECT_EQ(copy->Settings().Color(), ui::clRed);
    EXPECT_EQ(copy->Comments(), "notes");
    EXPECT_TRUE(copy->AutoThemeAdapt());
    // The panel hangs on the copy, not on the source, so Assign has to apply the new values to the
    // copy's panels as well.
    EXPECT_EQ(p->Color(), ui::clRed);
    EXPECT_NE(&copy->Settings(), &source->Settings());
    TSkPanelSettings settings;
    settings.SetColor(ui::clLime);
    // The argument is a local object, so the styler must take over its values and keep its own
    // settings object, along with the handler in it.
    copy->SetSettings(settings);
    EXPECT_EQ(copy->Settings().Color(), ui::clLime);
    EXPECT_NE(&copy->Settings(), &settings);
    ui::TComponent stranger;
    // A styler refuses an unrelated source with EConvertError, while the panel's own Assign throws
    // EInvalidCast.
    EXPECT_THROW(copy->Assign(&stranger), ui::EConvertError);
}

} // namespace
