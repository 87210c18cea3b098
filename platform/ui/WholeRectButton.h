#pragma once
// A Qt check box or radio button that takes a click anywhere in its rectangle, as a system one does;
// Qt's own take it only on the mark and the caption.
#include <QPoint>

namespace ui {

template <class QtButton>
class WholeRectButton : public QtButton {
public:
    using QtButton::QtButton;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

} // namespace ui
