#pragma once
// The delay, limiter and gain windows in the whole program against the processor simulator, in
// virtual time: linked over USB with the processor's values read in, the window under test shown
// and active, so clicks move the focus and leaving an edit runs its exit handler.
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"

#include "controls/framed/FrEdit.h"
#include "link/LinkData.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace channel_test {

// How a typed value is committed.
enum class Commit { Enter, Leave };

inline const char* Name(Commit how) { return how == Commit::Enter ? "Enter" : "leaving"; }

class ChannelWindowFixture : public ::testing::Test {
protected:
    // Values the processor holds before the link (rows 0 to 12, slots as in the images).
    virtual void Prepare(ProcessorSim&) {}

    void SetUp() override
    {
        Prepare(app.Sim);
        ASSERT_TRUE(app.LinkUsb());
        app.Advance(100);
    }

    // Shows the window and makes it the active one.
    static void Open(ui::TForm& form)
    {
        form.Show();
        QApplication::setActiveWindow(form.Widget()->window());
    }

    // A click in a control that takes the focus: the focus moves there first (the synthesized
    // press does not move it), then the click.
    static void ClickIn(ui::TWinControl* control)
    {
        test::Focus(control);
        test::Click(control);
    }

    // A click on a radio button's mark (its middle may lie beyond the end of a short caption).
    static void Select(ui::TWinControl* radio)
    {
        test::Focus(radio);
        test::Click(radio, 8, radio->Height() / 2);
    }

    // A user's replacement of an edit's value: a click in it, the whole text selected, the text
    // typed, then Enter or the focus moved to elsewhere.
    static void TypeValue(TFrEdit* edit, const std::string& text, Commit how, ui::TWinControl* elsewhere)
    {
        ClickIn(edit);
        edit->SelectAll();
        if (text.empty())
            test::Key(edit, Qt::Key_Backspace, Qt::NoModifier, "\b");
        else
            test::Type(edit, text);
        if (how == Commit::Enter)
            test::Enter(edit);
        else
            test::Focus(elsewhere);
    }

    // A mark once everything sent so far has reached the processor (repeats included) and the
    // processor has answered since, so that the next change goes out at once. (After a lone write
    // that answer is the next keep-alive's, about 200 ms on.)
    size_t Settled()
    {
        app.Advance(200);
        app.AdvanceUntil([] { return Link().AckFlag == 1 && Link().ParamQueue.Empty(); }, 1000);
        return app.Mark();
    }

    // The changes that reached the processor since mark, once the link had time to send them. The
    // link sends the last change of a burst that went through its queue once more; such a repeat
    // is left out.
    std::vector<SimWrite> WritesSince(size_t mark)
    {
        app.Advance(200);
        std::vector<SimWrite> changes;
        for (const SimWrite& w : app.Writes(mark))
            if (changes.empty() || !(changes.back() == w))
                changes.push_back(w);
        return changes;
    }

    // The same, of one parameter only: leaving an edit applies it, so the edit left by a click
    // elsewhere sends its value again.
    std::vector<SimWrite> WritesOf(int code, size_t mark)
    {
        std::vector<SimWrite> writes = WritesSince(mark);
        std::erase_if(writes, [code](const SimWrite& w) { return w.Code != code; });
        return writes;
    }

    SimEditor app;
};

} // namespace channel_test
