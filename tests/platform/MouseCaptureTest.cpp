// The mouse capture: held from a left press on a control until the left release there, or until
// it is taken away.
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/MouseCapture.h"
#include "platform/ui/Panel.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

class MouseCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application().Initialize();
        form = std::make_unique<TForm>();
        form->SetClientSize(200, 100);
        form->Show();
        a = Make(10);
        b = Make(100);
        ReleaseCapture();
    }
    TPanel* Make(int left)
    {
        auto* p = new TPanel(form.get());
        p->SetParent(form.get());
        p->SetBounds(left, 10, 50, 50);
        return p;
    }
    static void Send(TControl* c, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
    {
        test::Mouse(c, type, 5, 5, button, held);
    }
    std::unique_ptr<TForm> form;
    TPanel* a = nullptr;
    TPanel* b = nullptr;
};

TEST_F(MouseCapture, LeftPressHoldsItUntilTheLeftRelease)
{
    EXPECT_EQ(GetCaptureControl(), nullptr);
    Send(a, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(GetCaptureControl(), nullptr) << "only the left button captures";
    Send(a, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(GetCaptureControl(), a);
    Send(a, QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton);
    EXPECT_EQ(GetCaptureControl(), a);
    Send(b, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(GetCaptureControl(), nullptr) << "the release over another control goes to the pressed one";
    Send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Send(b, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    Send(b, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(GetCaptureControl(), b) << "the second press of a double click captures too";
}

TEST_F(MouseCapture, IsTakenAwayByReleaseCaptureOrWithTheControl)
{
    Send(a, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    ReleaseCapture();
    EXPECT_EQ(GetCaptureControl(), nullptr);
    Send(a, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    Send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    delete b;
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

// Disabled with the button held, by itself or with its parent, a control loses the capture, so
// nothing it repeats while held goes on.
TEST_F(MouseCapture, EndsWhenTheControlIsDisabled)
{
    for (TControl* disabled : {static_cast<TControl*>(a), static_cast<TControl*>(form.get())}) {
        Send(a, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        ASSERT_EQ(GetCaptureControl(), a);
        disabled->SetEnabled(false);
        EXPECT_EQ(GetCaptureControl(), nullptr);
        disabled->SetEnabled(true);
        Send(a, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    }
}

// Only the left press captures: the moves and the release of a right drag that leaves the pressed
// control go to the control under the pointer, those of a left drag stay with the pressed one. The
// pressed control hears the release after it, as the end of its press.
TEST_F(MouseCapture, ARightDragGoesToTheControlUnderThePointer)
{
    std::vector<std::string> log;
    for (TPanel* p : {a, b}) {
        const std::string name = p == a ? "a " : "b ";
        p->OnMouseMove = [&log, name](TObject*, TShiftState, int, int) { log.push_back(name + "move"); };
        p->OnMouseUp = [&log, name](TObject*, TMouseButton, TShiftState, int, int) { log.push_back(name + "up"); };
    }
    const struct {
        Qt::MouseButton button;
        std::vector<std::string> heard;
    } cases[] = {{Qt::RightButton, {"b move", "b up", "a up"}}, {Qt::LeftButton, {"a move", "a up"}}};
    for (const auto& c : cases) {
        Send(a, QEvent::MouseButtonPress, c.button, c.button);
        log.clear();
        test::Mouse(a, QEvent::MouseMove, 95, 5, Qt::NoButton, c.button);  // over b
        test::Mouse(a, QEvent::MouseButtonRelease, 95, 5, c.button, Qt::NoButton);
        EXPECT_EQ(log, c.heard);
    }
}

// Whatever becomes of a press, the control that heard it hears that button end once, and a press
// that does not end over the control is no click. Released over another control or beside the
// window, it comes up off the control; the control or its window disabled, the window hidden or no
// longer active, or a box shown, it is cancelled: no mouse-up, then or at the late real release.
// Enabled again, the control acts on its next press only.
TEST_F(MouseCapture, APressEndsOnceWhereverItEnds)
{
    TForm other;
    other.Show();
    std::vector<std::string> log;
    a->OnMouseUp = [&log](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
    a->OnMouseCancel = [&log](TObject*, TMouseButton) { log.push_back("cancel"); };
    a->OnClick = [&log](TObject*) { log.push_back("click"); };
    const std::vector<std::string> up{"up"}, cancel{"cancel"};
    const struct {
        const char* what;
        std::function<void(Qt::MouseButton)> end;
        std::function<void()> after;
        const std::vector<std::string>& heard;
    } ends[] = {
        {"released over b", [&](Qt::MouseButton up) { Send(b, QEvent::MouseButtonRelease, up, Qt::NoButton); }, {},
         up},
        {"released beside the window",
         [&](Qt::MouseButton up) { test::Mouse(a, QEvent::MouseButtonRelease, 300, 5, up, Qt::NoButton); }, {}, up},
        {"disabled", [&](Qt::MouseButton) { a->SetEnabled(false); }, [&] { a->SetEnabled(true); }, cancel},
        {"window disabled", [&](Qt::MouseButton) { form->SetEnabled(false); }, [&] { form->SetEnabled(true); },
         cancel},
        {"window hidden", [&](Qt::MouseButton) { form->Hide(); }, [&] { form->Show(); }, cancel},
        {"window no longer active",
         [&](Qt::MouseButton) {
             QApplication::setActiveWindow(form->Widget()->window());
             QApplication::setActiveWindow(other.Widget()->window());
         },
         {}, cancel},
        {"a box shown", [&](Qt::MouseButton) { Dialogs().ShowMessage("shown"); }, {}, cancel},
    };
    auto& dialogs = test::InstallScriptedDialogs();
    for (const auto& e : ends) {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(testing::Message() << e.what << ", button " << button);
            Send(a, QEvent::MouseButtonPress, button, button);
            log.clear();
            e.end(button);
            EXPECT_EQ(GetCaptureControl(), nullptr);
            if (e.after)
                e.after();
            if (&e.heard == &cancel)
                Send(a, QEvent::MouseButtonRelease, button, Qt::NoButton);  // the late real release
            EXPECT_EQ(log, e.heard);
            log.clear();
            Send(a, QEvent::MouseButtonPress, button, button);
            Send(a, QEvent::MouseButtonRelease, button, Qt::NoButton);
            std::vector<std::string> next{"up"};
            if (button == Qt::LeftButton)
                next.push_back("click");
            EXPECT_EQ(log, next) << "the next press";
        }
    }
    EXPECT_EQ(dialogs.Calls().size(), 3u);
    InstallDialogs(nullptr);
}

// The late release of a cancelled press acts as any release without a press: it goes to the
// control under the pointer, which clicks nothing, and the cancelled control forgets the press.
TEST_F(MouseCapture, TheLateReleaseOfACancelledPressGoesToTheControlUnderThePointer)
{
    std::vector<std::string> log;
    for (TPanel* p : {a, b}) {
        const std::string name = p == a ? "a " : "b ";
        p->OnMouseUp = [&log, name](TObject*, TMouseButton, TShiftState, int, int) { log.push_back(name + "up"); };
        p->OnMouseCancel = [&log, name](TObject*, TMouseButton) { log.push_back(name + "cancel"); };
        p->OnClick = [&log, name](TObject*) { log.push_back(name + "click"); };
    }
    test::InstallScriptedDialogs();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        log.clear();
        Send(a, QEvent::MouseButtonPress, button, button);
        Dialogs().ShowMessage("shown");
        Send(b, QEvent::MouseButtonRelease, button, Qt::NoButton);
        Send(a, QEvent::MouseButtonPress, button, button);
        Send(a, QEvent::MouseButtonRelease, button, Qt::NoButton);
        std::vector<std::string> heard{"a cancel", "b up", "a up"};
        if (button == Qt::LeftButton)
            heard.push_back("a click");
        EXPECT_EQ(log, heard);
    }
    InstallDialogs(nullptr);
}

} // namespace
