// Every combo box of the program worked with the keys of the system's drop-down list, linked to
// the processor simulator: Space opens nothing, F4, Alt+Down and Alt+Up open the list, and closing
// it on the item it showed changes nothing: no OnChange, no question, no frame of its parameter.
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"

#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "windows/Form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void CollectBoxes(const ui::TComponent& owner, std::vector<ui::TComboBox*>& boxes)
{
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        if (auto* box = dynamic_cast<ui::TComboBox*>(owner.Components(i)))
            boxes.push_back(box);
        CollectBoxes(*owner.Components(i), boxes);
    }
}

using Press = test::Keystroke;

const Press Space{Qt::Key_Space, Qt::NoModifier, " "}, Enter{Qt::Key_Return, Qt::NoModifier, "\r"},
    Escape{Qt::Key_Escape, Qt::NoModifier, "\x1b"}, F4{Qt::Key_F4, Qt::NoModifier, ""},
    AltDown{Qt::Key_Down, Qt::AltModifier, ""}, AltUp{Qt::Key_Up, Qt::AltModifier, ""};

// Through the box's window, or the open list's, which holds the keyboard.
void PressIn(ui::TComboBox* box, const Press& p)
{
    QWidget* list = static_cast<QComboBox*>(box->Widget())->view()->window();
    test::WindowKey(box->DroppedDown() ? list : box->ParentForm()->Widget(), p);
    QApplication::processEvents();
}

// Shown and enabled here where the program shows or enables it at its own moments (the tone box by
// a hot key, the lock switch at a login, the presets window's lists by its modes, an output's
// crossover boxes by its button).
void Reachable(ui::TComboBox* box)
{
    box->ParentForm()->Show();
    QApplication::setActiveWindow(box->ParentForm()->Widget()->window());
    for (ui::TControl* c = box; c; c = c->Parent()) {
        c->SetVisible(true);
        c->SetEnabled(true);
    }
}

TEST(ComboBoxKeys, EveryBoxOpensOnF4AndAltArrowsNotOnSpaceAndTheItemShownIsNoChange)
{
    const struct {
        const char* name;
        std::vector<Press> keys;
        std::vector<bool> droppedAfterKey;
    } cases[] = {
        {"Space, Enter", {Space, Enter}, {false, false}},
        {"F4, Enter", {F4, Enter}, {true, false}},
        {"Alt+Down, Alt+Down", {AltDown, AltDown}, {true, false}},
        {"Alt+Up, F4", {AltUp, F4}, {true, false}},
        {"Alt+Down, Escape", {AltDown, Escape}, {true, false}},
    };
    SimEditor app;
    // Linked over the serial port: a change of the device number would ask to connect anew.
    ASSERT_TRUE(app.LinkSerial());
    std::vector<ui::TComboBox*> boxes;
    CollectBoxes(ui::Application(), boxes);
    EXPECT_EQ(boxes.size(), 33u) << "every combo box of the ten windows and the communication window";
    for (ui::TComboBox* box : boxes) {
        Reachable(box);
        int changes = 0;
        box->OnChange = [&changes, handler = box->OnChange](ui::TObject* sender) {
            ++changes;
            if (handler)
                handler(sender);
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << box->ParentForm()->Name() << "." << box->Name() << ": " << c.name);
            test::Focus(box);
            const int shown = box->ItemIndex();
            app.Dialogs.ClearCalls();
            const size_t mark = app.Mark();
            changes = 0;
            std::vector<bool> dropped;
            for (const Press& p : c.keys) {
                PressIn(box, p);
                dropped.push_back(box->DroppedDown());
            }
            app.Advance(100);
            EXPECT_EQ(dropped, c.droppedAfterKey);
            EXPECT_EQ(changes, 0);
            EXPECT_EQ(box->ItemIndex(), shown);
            EXPECT_TRUE(app.Dialogs.Calls().empty()) << app.Dialogs.Calls().front().text;
            // The box's own parameter (Enter in an editor window applies its active edit).
            for (const SimWrite& w : app.Writes(mark))
                EXPECT_NE(w.Code, box->Tag());
            box->SetDroppedDown(false);
        }
    }
}

} // namespace
