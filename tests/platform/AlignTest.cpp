// Child alignment (Align, AlignControls) and the theme-change notice.
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace ui;

// A 200 × 100 panel without bevels on a hidden form; children are plain panels.
class AlignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application().Initialize();
        form = std::make_unique<TForm>();
        form->SetClientSize(400, 300);
        box = Place<TPanel>(form.get(), form.get(), "Box", 10, 10, 200, 100);
        box->SetBevelOuter(bvNone);
    }

    TPanel* Child(TAlign align, TRect bounds)
    {
        auto* c = Place<TPanel>(form.get(), box, "", bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        c->SetAlign(align);
        return c;
    }

    std::unique_ptr<TForm> form;
    TPanel* box = nullptr;
};

TEST_F(AlignTest, EdgesAreTakenTopBottomLeftRightThenClientFillsTheRest)
{
    // Made in an order that is not the layout's: the alignment decides, not the creation.
    TPanel* client = Child(alClient, Bounds(0, 0, 5, 5));
    TPanel* right = Child(alRight, Bounds(0, 0, 40, 7));
    TPanel* left = Child(alLeft, Bounds(0, 0, 30, 7));
    TPanel* bottom = Child(alBottom, Bounds(0, 0, 7, 20));
    TPanel* top = Child(alTop, Bounds(0, 0, 7, 10));
    TPanel* loose = Child(alNone, Bounds(3, 4, 5, 6));
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 200, 10));
    EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 80, 200, 20));
    EXPECT_EQ(left->BoundsRect(), Bounds(0, 10, 30, 70));
    EXPECT_EQ(right->BoundsRect(), Bounds(160, 10, 40, 70));
    EXPECT_EQ(client->BoundsRect(), Bounds(30, 10, 130, 70));
    EXPECT_EQ(loose->BoundsRect(), Bounds(3, 4, 5, 6));

    // The adjusted client rectangle bounds the layout: a border of 5 and a bevel of 2.
    box->SetBorderWidth(5);
    box->SetBevelWidth(2);
    box->SetBevelInner(bvLowered);
    EXPECT_EQ(top->BoundsRect(), Bounds(7, 7, 186, 10));
    EXPECT_EQ(bottom->BoundsRect(), Bounds(7, 73, 186, 20));
    EXPECT_EQ(client->BoundsRect(), Bounds(37, 17, 116, 56));
}

TEST_F(AlignTest, ChildrenOfOneEdgeKeepTheirOrderAndTheMovedOneGoesFirst)
{
    box->DisableAlign();  // all placed before the first layout
    TPanel* second = Child(alTop, Bounds(0, 50, 10, 10));
    TPanel* first = Child(alTop, Bounds(0, 5, 10, 20));
    TPanel* far = Child(alRight, Bounds(100, 0, 30, 10));
    TPanel* near = Child(alRight, Bounds(150, 0, 10, 10));
    box->EnableAlign();
    EXPECT_EQ(first->Top(), 0);
    EXPECT_EQ(second->Top(), 20);
    EXPECT_EQ(near->Left(), 190);
    EXPECT_EQ(far->Left(), 160);
    // A control moved level with another goes nearer the edge.
    second->SetTop(0);
    EXPECT_EQ(second->Top(), 0);
    EXPECT_EQ(first->Top(), 10);
}

TEST_F(AlignTest, ChangesOfChildrenAndParentLayOutAgain)
{
    TPanel* top = Child(alTop, Bounds(0, 0, 10, 10));
    TPanel* bottom = Child(alBottom, Bounds(0, 0, 10, 20));
    TPanel* client = Child(alClient, Bounds(0, 0, 10, 10));
    ASSERT_EQ(client->BoundsRect(), Bounds(0, 10, 200, 70));

    top->SetHeight(30);  // a child's size
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 30, 200, 50));
    box->SetBounds(10, 10, 300, 150);  // the parent's size: the bottom one keeps to the bottom edge
    EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 130, 300, 20));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 30, 300, 100));
    top->Hide();  // visibility
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 300, 130));
    top->Show();
    bottom->SetAlign(alNone);  // leaving the alignment frees the space, the control stays put
    EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 130, 300, 20));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 30, 300, 120));
    top->SetAlign(alLeft);  // from a vertical edge to a crossing one: height becomes width
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 30, 150));
    EXPECT_EQ(client->BoundsRect(), Bounds(30, 0, 270, 150));
    delete top;  // a destroyed child frees its space
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 300, 150));
    top = Child(alRight, Bounds(0, 0, 50, 10));  // placed in the parent
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 250, 150));
    top->SetParent(form.get());  // and taken out again
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 300, 150));
}

TEST_F(AlignTest, ASmallParentLeavesChildrenTheirOwnSizeWhereNothingIsLeft)
{
    TPanel* top = Child(alTop, Bounds(0, 0, 10, 80));
    TPanel* bottom = Child(alBottom, Bounds(0, 0, 10, 40));
    TPanel* client = Child(alClient, Bounds(0, 0, 25, 35));
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 200, 80));
    EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 60, 200, 40));  // overlaps the top one
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 80, 200, 35));  // no height left: its own
}

TEST_F(AlignTest, AFormLaysOutInItsClientArea)
{
    TPanel* strip = Place<TPanel>(form.get(), form.get(), "", 0, 0, 10, 25);
    strip->SetAlign(alTop);
    EXPECT_EQ(strip->BoundsRect(), Bounds(0, 0, 400, 25));
    form->SetClientSize(320, 200);
    EXPECT_EQ(strip->Width(), 320);
    form->Show();  // resized by its window too
    form->Widget()->window()->resize(360, 200);
    QApplication::processEvents();
    EXPECT_EQ(strip->Width(), form->ClientWidth());
    EXPECT_EQ(form->ClientWidth(), 360);
}

// A container that stacks its children itself, below a heading of 12 pixels.
class Stack : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    int layouts = 0;
    TControl* asked = nullptr;

protected:
    void AlignControls(TControl* control, TRect& rect) override
    {
        ++layouts;
        asked = control;
        int y = rect.Top + 12;
        for (int i = 0; i < ControlCount(); ++i) {
            Controls(i)->SetBounds(rect.Left, y, rect.Width(), Controls(i)->Height());
            y += Controls(i)->Height();
        }
    }
};

TEST_F(AlignTest, DescendantsLayOutTheirOwnWayAndCanHoldLayoutsBack)
{
    auto* stack = Place<Stack>(form.get(), form.get(), "", 0, 0, 100, 100);
    auto* a = Place<TPanel>(form.get(), stack, "", 0, 0, 10, 10);
    a->SetAlign(alTop);  // only asks: the container decides where
    auto* b = Place<TPanel>(form.get(), stack, "", 0, 0, 10, 20);
    b->SetAlign(alTop);
    EXPECT_EQ(a->BoundsRect(), Bounds(0, 12, 100, 10));
    EXPECT_EQ(b->BoundsRect(), Bounds(0, 22, 100, 20));
    EXPECT_EQ(stack->asked, b);
    stack->SetWidth(60);
    EXPECT_EQ(stack->asked, nullptr);
    EXPECT_EQ(b->Width(), 60);

    stack->DisableAlign();
    const int before = stack->layouts;
    a->SetHeight(30);
    b->SetHeight(5);
    stack->SetWidth(80);
    EXPECT_EQ(stack->layouts, before);
    stack->EnableAlign();  // once for all
    EXPECT_EQ(stack->layouts, before + 1);
    EXPECT_EQ(b->BoundsRect(), Bounds(0, 42, 80, 5));
    stack->DisableAlign();
    stack->EnableAlign();  // nothing asked meanwhile: no layout
    EXPECT_EQ(stack->layouts, before + 1);
}

// Counts the theme notices it hears.
class Listener : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    int notices = 0;

protected:
    void ThemeChanged() override { ++notices; }
};

TEST_F(AlignTest, ThemeAndPaletteChangesReachEveryControlOfTheForm)
{
    auto* outer = Place<Listener>(form.get(), form.get(), "", 0, 0, 50, 50);
    auto* inner = Place<Listener>(form.get(), outer, "", 0, 0, 10, 10);
    Listener elsewhere(nullptr);  // on no form
    QWidget* window = form->Widget()->window();
    for (QEvent::Type type : {QEvent::ThemeChange, QEvent::ApplicationPaletteChange}) {
        SCOPED_TRACE(type);
        const int before = inner->notices;
        QEvent change(type);
        QApplication::sendEvent(window, &change);
        EXPECT_EQ(outer->notices, before + 1);
        EXPECT_EQ(inner->notices, before + 1);
    }
    EXPECT_EQ(elsewhere.notices, 0);
    // What the system sends to the shown window on a desktop theme change arrives the same way.
    form->Show();
    QEvent change(QEvent::ThemeChange);
    QApplication::sendEvent(window->windowHandle(), &change);
    EXPECT_EQ(inner->notices, 3);
}

} // namespace
