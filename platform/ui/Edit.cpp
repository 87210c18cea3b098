/*
 * Wraps a QLineEdit as a one-line edit control. The widget holds the live text, caret and
 * read-only state, so the getters ask it and the setters write through to it. Painting, focus and
 * text events come back from the widget through Guarded to the control's virtual methods and
 * OnChange. Mouse events pass a filter first, which keeps those over the side strip away from the
 * text.
 */
#include "platform/ui/Edit.h"

#include "platform/ui/EditKeys.h"
#include "platform/ui/EditMenu.h"
#include "platform/ui/EditMouse.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/MouseFilter.h"
#include "platform/ui/QtConvert.h"

#include <QCursor>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>

namespace ui {

namespace {

// The cast is unchecked. It holds because the constructor attaches an EditWidget, which derives
// from QLineEdit.
QLineEdit* EditOf(QWidget* w)
{
    return static_cast<QLineEdit*>(w);
}

constexpr int NoLimit = 32767;  // QLineEdit's own default
constexpr int ClientEdge = 2;   // the border strip around the text

// The system's edit does nothing with the middle button (Qt's moves the caret and pastes the X
// selection): the edit takes its events and leaves them alone; the control has heard them before.
bool KeepsButton(QMouseEvent& e)
{
    if (e.button() != Qt::MiddleButton)
        return true;
    // Accepted, so Qt does not hand the event on to the parent widget.
    e.accept();
    return false;
}

} // namespace

// The line edit without Qt's frame: the text inside the border strip, which the control paints
// after the text. It edits by the system's keys alone.
class EditWidget : public SystemEditMouse<SystemEditKeys<QLineEdit>, KeepsButton> {
public:
    explicit EditWidget(TCustomEdit& edit) : edit_(edit)
    {
        setFrame(false);
        setTextMargins(ClientEdge, ClientEdge, ClientEdge, ClientEdge);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        // Opened only after the base has painted: Qt allows one active painter on a widget at a
        // time, and the border has to lie over the text.
        QPainter painter(this);
        TCanvas& canvas = *edit_.borderCanvas_;
        canvas.BeginOn(&painter);
        // Guarded swallows what PaintBorder throws, so EndOn still runs before the painter goes
        // out of scope.
        Guarded([this, &canvas] { edit_.PaintBorder(canvas); });
        canvas.EndOn();
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        // A pop-up takes the focus only for a while, so opening the edit's own menu does not count
        // as leaving the edit. Qt's own focus handling above runs in either case.
        if (event->reason() != Qt::PopupFocusReason)
            Guarded([this] {
                edit_.ShowCueBanner();
                edit_.FocusReceived();
            });
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason)
            Guarded([this] {
                edit_.ShowCueBanner();
                edit_.FocusLost();
            });
    }

private:
    TCustomEdit& edit_;
};

// The mouse over the side strip: the edit's own, before the control's events and the text see it.
class EditStrip : public MouseFilter {
public:
    EditStrip(TCustomEdit& edit, QWidget* widget) : MouseFilter(widget), edit_(edit)
    {
        // Without tracking, Qt reports moves only while a button is down, and the arrow would not
        // appear on plain hovering.
        widget->setMouseTracking(true);
    }

protected:
    bool FilterMouse(QMouseEvent* me) override
    {
        const QEvent::Type type = me->type();
        const QPoint pos = me->position().toPoint();
        const TRect r = edit_.SideStripRect();
        // Left and top count as inside, right and bottom do not, so the empty rectangle of a
        // missing strip contains no point.
        const bool inStrip = pos.x() >= r.Left && pos.x() < r.Right && pos.y() >= r.Top && pos.y() < r.Bottom;
        TMouseButton button = mbLeft;
        if (me->button() == Qt::RightButton)
            button = mbRight;
        else if (me->button() == Qt::MiddleButton)
            button = mbMiddle;
        switch (type) {
        case QEvent::MouseMove:
            ShowArrow(inStrip);
            // With a button down that was not pressed in the strip, the move goes on to the text,
            // so a selection dragged from the text continues across the strip.
            return pressed_ || (inStrip && me->buttons() == Qt::NoButton);
        case QEvent::MouseButtonRelease:
            if (!pressed_)
                return false;
            // On a release, buttons() no longer holds the released button. With left and right
            // both down, the first release leaves pressed_ true and the second clears it.
            pressed_ = me->buttons() != Qt::NoButton;
            Guarded([&] { edit_.StripMouseUp(button); });
            return true;
        default:
            // While a press in the strip lasts, a further button is taken too, wherever the mouse
            // is, so its release also has its press here.
            if (!inStrip && !pressed_)
                return false;
            pressed_ = true;
            // Qt sends press, release, double click, release, so a double click calls
            // StripMouseDown twice, the second time with true.
            Guarded([&] { edit_.StripMouseDown(button, type == QEvent::MouseButtonDblClick); });
            return true;
        }
    }

    // Ends the press without calling StripMouseUp, so a class must not rely on each StripMouseDown
    // being followed by one.
    void ForgetPress() override { pressed_ = false; }

private:
    // The arrow over the strip; the edit's own cursor elsewhere.
    void ShowArrow(bool over)
    {
        // Acts only when the mouse crosses the strip's edge. A second move inside would otherwise
        // save the arrow as the cursor to restore.
        if (over == arrow_)
            return;
        arrow_ = over;
        if (over) {
            saved_ = Filtered()->cursor();
            Filtered()->setCursor(Qt::ArrowCursor);
        } else {
            Filtered()->setCursor(saved_);
        }
    }

    TCustomEdit& edit_;
    bool pressed_ = false;  // a press in the strip, until its last release
    bool arrow_ = false;
    QCursor saved_;
};

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner), borderCanvas_(std::make_unique<TCanvas>())
{
    auto* edit = new EditWidget(*this);
    edit->setFocusPolicy(Qt::StrongFocus);
    // Qt emits textChanged for typing and for setText alike, so this one connection serves both
    // the user's and the code's changes.
    QObject::connect(edit, &QLineEdit::textChanged, [this] { Guarded([this] { Change(); }); });
    SetColor(clWindow);
    Attach(edit);
}

TCustomEdit::~TCustomEdit() = default;

void TCustomEdit::SystemMenu(TPoint at)
{
    // The edit takes the focus for its menu (the exit of the control that had it runs first).
    SetFocus();
    // The exit code of the other control may have kept or moved the focus. The menu opens only if
    // this edit really became the active control.
    if (IsActiveControl())
        PopupEditMenu(EditOf(Widget()), Widget(), QPoint(at.X, at.Y));
}

void TCustomEdit::PaintBorder(TCanvas& canvas)
{
    // Two rings of one pixel each fill the ClientEdge strip of two.
    TRect r = Rect(0, 0, Width(), Height());
    Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, r, cl3DDkShadow, cl3DLight, 1);
}

void TCustomEdit::SetSideStrip(int width, bool onLeft)
{
    stripWidth_ = width > 0 ? width : 0;
    stripOnLeft_ = onLeft;
    QWidget* w = Widget();
    // The filter is made at the first width above 0 and kept after that. Back at width 0 the strip
    // is empty, so new presses go to the text again.
    if (stripWidth_ > 0 && !strip_)
        strip_ = new EditStrip(*this, w);
    // A strip of 16 at the right gives margins of 2 left and 18 right; on the left it is 18 and 2.
    EditOf(w)->setTextMargins(ClientEdge + (onLeft ? stripWidth_ : 0), ClientEdge,
                              ClientEdge + (onLeft ? 0 : stripWidth_), ClientEdge);
    w->update();
}

TRect TCustomEdit::SideStripRect() const
{
    if (stripWidth_ == 0)
        return {};
    // In an edit 100 wide, a strip of 16 at the right starts at 100 - 2 - 16 = 82 and ends before
    // 98, just inside the border.
    const int left = stripOnLeft_ ? ClientEdge : Width() - ClientEdge - stripWidth_;
    return Rect(left, ClientEdge, left + stripWidth_, Height() - ClientEdge);
}

void TCustomEdit::SetCueBanner(const std::string& text, bool visibleOnFocus)
{
    cueBanner_ = text;
    cueVisibleOnFocus_ = visibleOnFocus;
    ShowCueBanner();
}

std::string TCustomEdit::ShownCueBanner() const
{
    return S(EditOf(Widget())->placeholderText());
}

void TCustomEdit::ShowCueBanner()
{
    QWidget* w = Widget();
    // Must run again whenever the focus changes, as the focus handlers do. Hiding empties only the
    // widget's placeholder; cueBanner_ keeps the text for the next showing.
    const bool shown = cueVisibleOnFocus_ || !w->hasFocus();
    EditOf(w)->setPlaceholderText(shown ? Q(cueBanner_) : QString());
}

std::string TCustomEdit::GetText() const
{
    return S(EditOf(Widget())->text());
}

void TCustomEdit::TextChanged()
{
    // Qt emits textChanged only if the text differs, so setting an equal text does not reach
    // Change. setText also clears the undo history.
    EditOf(Widget())->setText(Q(text_));
}

void TCustomEdit::ColorChanged()
{
    QWidget* w = Widget();
    // The constructor sets the colour before it attaches the widget, so there may be none yet.
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ToQColor(Color()));
    w->setPalette(p);
}

void TCustomEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomEdit::SetMaxLength(int length)
{
    maxLength_ = length;
    // Zero and negative lengths both lift the limit, while MaxLength still returns the number
    // given. Qt cuts a text that is already longer than the new limit.
    EditOf(Widget())->setMaxLength(length > 0 ? length : NoLimit);
}

void TCustomEdit::SetPasswordChar(char c)
{
    passwordChar_ = c;
    // The character only switches masking on or off; what is drawn in its place is up to Qt's
    // style. Masking also disables Cut and Copy in the edit's menu.
    EditOf(Widget())->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

bool TCustomEdit::ReadOnly() const
{
    return EditOf(Widget())->isReadOnly();
}

void TCustomEdit::SetReadOnly(bool readOnly)
{
    if (readOnly == ReadOnly())
        return;
    EditOf(Widget())->setReadOnly(readOnly);
    // Called after the widget has changed, so an override that asks ReadOnly gets the new state.
    ReadOnlyChanged();
}

void TCustomEdit::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    EditOf(Widget())->setAlignment(ToQtAlignment(alignment));
}

void TCustomEdit::SelectAll()
{
    EditOf(Widget())->selectAll();
}

int TCustomEdit::SelStart() const
{
    return EditOf(Widget())->cursorPosition();
}

void TCustomEdit::SetSelStart(int pos)
{
    EditOf(Widget())->setCursorPosition(pos);
}

} // namespace ui
