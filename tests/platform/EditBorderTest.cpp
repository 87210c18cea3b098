// The edit's border strip and the hooks the framed edit builds on: the sunken client edge drawn
// after the text, focus changes with the window's activation, the read-only change, and the posted
// Tab that moves the focus on.
#include "platform/ui/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/PostTab.h"

#include <QApplication>
#include <QColor>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

// An edit that records its hooks.
class ProbeEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
    std::vector<std::string> log;

protected:
    void FocusReceived() override { log.push_back("received"); }
    void FocusLost() override { log.push_back("lost"); }
    void ReadOnlyChanged() override { log.push_back(ReadOnly() ? "read-only" : "editable"); }
};

class EditBorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application().Initialize();
        form = std::make_unique<TForm>();
        form->SetClientSize(300, 200);
        form->Show();
        QApplication::setActiveWindow(form->Widget()->window());
        edit = Place<ProbeEdit>(form.get(), form.get(), "Edit1", 10, 10, 80, 21);
        next = Place<ProbeEdit>(form.get(), form.get(), "Edit2", 10, 40, 80, 21);
    }
    TColor At(int x, int y)
    {
        const QColor c = edit->Widget()->grab().toImage().pixelColor(x, y);
        return RGB(c.red(), c.green(), c.blue());
    }

    std::unique_ptr<TForm> form;
    ProbeEdit* edit = nullptr;
    ProbeEdit* next = nullptr;
};

TEST_F(EditBorderTest, TheSunkenClientEdgeIsDrawnInTheTwoPixelStrip)
{
    const int w = edit->Width(), h = edit->Height();
    struct Probe {
        int x, y;
        TColor expected;
    };
    const Probe probes[] = {
        {0, h / 2, RGB(128, 128, 128)}, {40, 0, RGB(128, 128, 128)},      // outer: shadow top-left
        {1, h / 2, RGB(64, 64, 64)},    {40, 1, RGB(64, 64, 64)},         // inner: dark shadow
        {w - 1, h / 2, RGB(255, 255, 255)}, {40, h - 1, RGB(255, 255, 255)},  // outer: highlight
        {w - 2, h / 2, RGB(212, 208, 200)}, {40, h - 2, RGB(212, 208, 200)},  // inner: 3-D light
    };
    for (const Probe& p : probes)
        EXPECT_EQ(At(p.x, p.y), p.expected) << p.x << ", " << p.y;
}

TEST_F(EditBorderTest, FocusHooksFollowTheWindowsActivationButNotAPopUp)
{
    struct Step {
        QEvent::Type type;
        Qt::FocusReason reason;
    };
    const Step steps[] = {
        {QEvent::FocusIn, Qt::MouseFocusReason},
        {QEvent::FocusOut, Qt::PopupFocusReason},
        {QEvent::FocusOut, Qt::ActiveWindowFocusReason},
        {QEvent::FocusIn, Qt::ActiveWindowFocusReason},
        {QEvent::FocusOut, Qt::TabFocusReason},
    };
    for (const Step& s : steps) {
        QFocusEvent e(s.type, s.reason);
        QApplication::sendEvent(edit->Widget(), &e);
    }
    EXPECT_EQ(edit->log, (std::vector<std::string>{"received", "lost", "received", "lost"}));
}

TEST_F(EditBorderTest, ReadOnlyChangedRunsOnlyForAChange)
{
    edit->SetReadOnly(false);
    edit->SetReadOnly(true);
    edit->SetReadOnly(true);
    edit->SetReadOnly(false);
    EXPECT_EQ(edit->log, (std::vector<std::string>{"read-only", "editable"}));
}

// Tab is a dialog key: the focus moves on before the control's key handlers could consume it.
TEST_F(EditBorderTest, APostedTabMovesTheFocusOnBeforeAnyKeyHandler)
{
    edit->SetFocus();
    if (!edit->Focused())
        GTEST_SKIP() << "no focus under this platform";
    std::vector<uint16_t> keys;
    edit->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
        keys.push_back(key);
        key = 0;
    };
    PostTab(*edit);
    EXPECT_TRUE(edit->Focused());  // not before the event loop runs
    QApplication::processEvents();
    EXPECT_TRUE(next->Focused());
    EXPECT_TRUE(keys.empty());
}

TEST_F(EditBorderTest, ATabPostedToAnEditThatIsThenFreedGoesNowhere)
{
    PostTab(*edit);
    delete edit;
    QApplication::processEvents();
    SUCCEED();
}

} // namespace
