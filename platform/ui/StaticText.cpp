/*
 * Shows a caption in a QLabel and, while autoSize_ is set, resizes it to its size hint after a
 * change of text, font or border style. Alignment only moves the text inside the label, so its
 * setter does not refit.
 */
#include "platform/ui/StaticText.h"

#include "platform/ui/QtConvert.h"

#include <QLabel>

namespace ui {

namespace {

QLabel* LabelOf(QWidget* w)
{
    // The unchecked cast relies on the constructor attaching a QLabel.
    return static_cast<QLabel*>(w);
}

} // namespace

TStaticText::TStaticText(TComponent* owner) : TWinControl(owner)
{
    auto* label = new QLabel;
    // Keeps a caption that contains markup from being shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(ToQtAlignment(alignment_));
    label->setFocusPolicy(Qt::NoFocus);
    Attach(label);
}

void TStaticText::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    LabelOf(Widget())->setAlignment(ToQtAlignment(alignment));
}

void TStaticText::SetAutoSize(bool autoSize)
{
    // Switching it on fits the label at once; switching it off keeps the current size.
    autoSize_ = autoSize;
    Fit();
}

void TStaticText::SetBorderStyle(TStaticBorderStyle style)
{
    borderStyle_ = style;
    QLabel* label = LabelOf(Widget());
    switch (style) {
    case sbsNone: label->setFrameStyle(QFrame::NoFrame); break;
    case sbsSingle: label->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case sbsSunken: label->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
    Fit();
}

void TStaticText::TextChanged()
{
    LabelOf(Widget())->setText(Q(text_));
    Fit();
}

void TStaticText::FontChanged()
{
    TWinControl::FontChanged();
    Fit();
}

void TStaticText::Fit()
{
    if (autoSize_ && Widget())
        Widget()->resize(Widget()->sizeHint());
}

} // namespace ui
