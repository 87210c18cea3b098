#pragma once
// A Qt widget that says when what it holds is about to be seen: when it is shown, and before it
// paints (also into a picture while hidden). Controls that hold back changes nobody can see put
// them in here.
#include <QPaintEvent>
#include <QShowEvent>

#include <functional>

namespace ui {

template <class Widget>
class SeenWidget : public Widget {
public:
    std::function<void()> BeforeSeen;

protected:
    void showEvent(QShowEvent* event) override
    {
        if (BeforeSeen)
            BeforeSeen();
        Widget::showEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        if (BeforeSeen)
            BeforeSeen();
        Widget::paintEvent(event);
    }
};

} // namespace ui
