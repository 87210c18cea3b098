#pragma once
// A shown form to put framed and skinned controls on, with mouse input through the window (as the
// system gives it) and a log of the events the controls fire.
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class FrControlFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Application().Initialize();
        form = std::make_unique<ui::TForm>();
        form->SetClientSize(400, 300);
        form->Show();
    }

    template <class T>
    T* Make(int left = 10, int top = 10, int width = 80, int height = 24)
    {
        auto* c = new T(form.get());
        c->SetParent(form.get());
        c->SetBounds(left, top, width, height);
        return c;
    }

    static void Mouse(ui::TControl* c, QEvent::Type type, QPoint at, Qt::MouseButtons held,
                      Qt::MouseButton button = Qt::LeftButton)
    {
        test::Mouse(c, type, at.x(), at.y(), button, held);
    }
    static void Press(ui::TControl* c, QPoint at) { Mouse(c, QEvent::MouseButtonPress, at, Qt::LeftButton); }
    static void MoveTo(ui::TControl* c, QPoint at)
    {
        Mouse(c, QEvent::MouseMove, at, Qt::LeftButton, Qt::NoButton);
    }
    static void Release(ui::TControl* c, QPoint at) { Mouse(c, QEvent::MouseButtonRelease, at, Qt::NoButton); }
    static void ClickAt(ui::TControl* c, QPoint at)
    {
        Press(c, at);
        Release(c, at);
    }
    static void Wheel(ui::TControl* c, int delta) { test::Wheel(c, delta); }
    // The control as drawn, for pixel probes: the RGB colour at (x, y) as a canvas colour.
    static ui::TColor PixelAt(ui::TControl* c, int x, int y)
    {
        const QColor color = c->Widget()->grab().toImage().pixelColor(x, y);
        return ui::RGB(color.red(), color.green(), color.blue());
    }

    ui::TNotifyEvent Log(const std::string& what)
    {
        return [this, what](ui::TObject*) { log.push_back(what); };
    }
    ui::TMouseEvent LogMouse(const std::string& what)
    {
        return [this, what](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { log.push_back(what); };
    }

    std::unique_ptr<ui::TForm> form;
    std::vector<std::string> log;
};
