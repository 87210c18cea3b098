#pragma once
// The equaliser and crossover windows as a user works them: the whole program linked over USB to a
// processor with plain filters (ChartOracle.h), in virtual time.
#include "tests/support/ChartOracle.h"
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"

#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrEdit.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form8.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace chart_test {

class ChartWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Link()); }

    // Links to the processor with plain filters, changed by arrange before the link.
    bool Link(const std::function<void(ProcessorSim&)>& arrange = {})
    {
        PlainFilters(app.Sim);
        if (arrange)
            arrange(app.Sim);
        return app.LinkUsb();
    }

    // The main window's equaliser button of a channel (1 to 12) and its filter button (5 to 12).
    TForm8& OpenEqualiser(int channel)
    {
        const char* buttons[12] = {"GEQBtn",         "SkGlassButton3",  "SkGlassButton7",  "SkGlassButton11",
                                   "PEQBtn",         "SkGlassButton18", "SkGlassButton22", "SkGlassButton26",
                                   "SkGlassButton30", "SkGlassButton34", "SkGlassButton38", "SkGlassButton42"};
        test::Click(app.Find("Form1", buttons[channel - 1]));
        return Activated(*AppWindows().Form8);
    }
    TForm2& OpenCrossover(int channel)
    {
        const char* buttons[8] = {"HLPBtn1",         "SkGlassButton4",  "SkGlassButton8",  "SkGlassButton12",
                                  "SkGlassButton15", "SkGlassButton45", "SkGlassButton46", "SkGlassButton47"};
        test::Click(app.Find("Form1", buttons[channel - 5]));
        return Activated(*AppWindows().Form2);
    }
    // The window the user works in is the active one, so its focus moves with clicks.
    template <class F>
    static F& Activated(F& form)
    {
        QApplication::setActiveWindow(form.Widget()->window());
        return form;
    }

    // Replaces an edit's text as the user does: the caret to the end, the old text rubbed out, the
    // new one typed.
    static void Retype(TFrEdit* edit, const std::string& text)
    {
        test::Key(edit, Qt::Key_End);
        for (size_t i = edit->Text().size(); i > 0; --i)
            test::Key(edit, Qt::Key_Backspace, Qt::NoModifier, "\b");
        test::Type(edit, text);
    }

    // Chooses an item of a box as the user does.
    static void Choose(TFrComboBox* box, int item)
    {
        auto* widget = static_cast<QComboBox*>(box->Widget());
        widget->setCurrentIndex(item);
        emit widget->activated(item);
    }

    // A press on a marker's centre; moves and the release to chart points (the image's coordinates),
    // sent in the marker's own coordinates as the mouse grab delivers them.
    static void PressMarker(ui::TControl* marker, ui::TMouseButton button = ui::mbLeft)
    {
        test::Press(marker, MarkerHalf, MarkerHalf, button);
    }
    static void MoveMarkerTo(ui::TControl* marker, int x, int y, ui::TMouseButton button = ui::mbLeft)
    {
        test::MoveTo(marker, x - marker->Left(), y - marker->Top(), button);
    }
    static void ReleaseMarkerAt(ui::TControl* marker, int x, int y, ui::TMouseButton button = ui::mbLeft)
    {
        test::Release(marker, x - marker->Left(), y - marker->Top(), button);
    }
    static int CentreX(const ui::TControl* marker) { return marker->Left() + MarkerHalf; }
    static int CentreY(const ui::TControl* marker) { return marker->Top() + MarkerHalf; }

    // A mark in what reached the processor, once the link has sent what was waiting.
    size_t Mark()
    {
        app.Advance(200);
        return app.Mark();
    }
    // Lets the link send what is waiting and returns what reached the processor since mark. The
    // link's service timer may send its last write once more; such a repeat is left out.
    std::vector<SimWrite> SentSince(size_t mark)
    {
        app.Advance(200);
        std::vector<SimWrite> writes;
        for (const SimWrite& w : app.Writes(mark))
            if (writes.empty() || !(writes.back() == w))
                writes.push_back(w);
        return writes;
    }
    int Held(int code) const { return app.Sim.Params[size_t(code / 256)][size_t(code % 256)]; }

    SimEditor app;
};

} // namespace chart_test
