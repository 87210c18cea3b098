/*
 * Runs a form as a QMainWindow whose central widget is the form's own client area. Title, flags,
 * menu and position go to the window; child controls live in the client. The window's events reach
 * the form through FormWindowFilter, so a click on the close box ends in Close, which alone
 * decides between staying, hiding, minimizing and ending the application.
 */
#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlBridge.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Menus.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/ThemeNotice.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace ui {

namespace {

// F10 selects the menu bar, and again leaves it, as Alt pressed and released alone does: Qt's
// menu bar knows only Alt, so it is told of one, as the window system reports it.
void ToggleMenuBarByKeyboard(QMainWindow& window)
{
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    // This event passes FormWindowFilter as well, but its key is Alt, so it does not toggle again.
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(&window, &release);
}

bool IsPlainF10(const QEvent& event)
{
    // The cast is unchecked: pass key events only, as the ShortcutOverride case does.
    const auto& ke = static_cast<const QKeyEvent&>(event);
    return ke.key() == Qt::Key_F10 && ke.modifiers() == Qt::NoModifier;
}

} // namespace

// Window-level events of a form (the close box, showing and hiding, theme changes, F10 that no
// control took).
class FormWindowFilter : public QObject {
public:
    explicit FormWindowFilter(TForm* form) : form_(form) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            // The form decides: it hides itself or ends the application.
            event->ignore();
            Guarded([this] { form_->Close(); });
            // Keeps the event from the window itself, which could otherwise accept it and close.
            return true;
        case QEvent::Show:
            // Spontaneous events come from the window system, such as restoring a minimized
            // window; only the program's own showing and hiding fire OnShow and OnHide.
            if (!static_cast<QShowEvent*>(event)->spontaneous() && form_->OnShow)
                Guarded([this] { form_->OnShow(form_); });
            return false;
        case QEvent::Hide:
            if (!static_cast<QHideEvent*>(event)->spontaneous() && form_->OnHide)
                Guarded([this] { form_->OnHide(form_); });
            return false;
        case QEvent::ShortcutOverride:
            // An accepted event means that a control wants F10 for itself.
            if (IsPlainF10(*event) && !event->isAccepted() && form_->Menu())
                ToggleMenuBarByKeyboard(*static_cast<QMainWindow*>(form_->FrameWidget()));
            return false;
        case QEvent::ThemeChange:
        case QEvent::ApplicationPaletteChange:
            Guarded([this] { NotifyThemeChanged(*form_); });
            return false;
        default:
            return false;
        }
    }

private:
    TForm* form_;
};

TForm::TForm(TComponent* owner) : TWinControl(owner), window_(new QMainWindow)
{
    auto* client = new QWidget;
    client->setFocusPolicy(Qt::NoFocus);
    window_->setCentralWidget(client);
    // Otherwise Qt could quit when the last window closes; here Close ends the application, and
    // only for the main form.
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    windowFilter_ = std::make_unique<FormWindowFilter>(this);
    window_->installEventFilter(windowFilter_.get());
    Attach(client);
    // SetBorderStyle and SetFormStyle return early for an unchanged value, so the initial styles
    // have to be applied here.
    ApplyWindowFlags();
}

TForm::~TForm()
{
    // A destroyed main form leaves no main form behind.
    if (Application().MainForm() == this)
        Application().SetMainForm(nullptr);
    // Events sent while the window is torn down must not reach a form that is half destroyed.
    window_->removeEventFilter(windowFilter_.get());
    DisableAlign();  // nothing left to lay out
    // Children first (TWinControl does it too, but they need the window alive), then the window,
    // which takes the client widget with it.
    while (ControlCount() > 0)
        delete Controls(ControlCount() - 1);
    QWidget* client = Widget();
    // Gives the client back to the form. The window would otherwise own it still.
    window_->takeCentralWidget();
    delete client;  // before the bridge's widget pointer would dangle
    delete window_;
}

QWidget* TForm::FrameWidget() const
{
    return window_;
}

bool TForm::Visible() const
{
    return window_->isVisible();
}

void TForm::SetVisible(bool visible)
{
    // Moved before it is shown, so the window does not appear in one place and jump to another.
    if (visible)
        PlaceAtFirstShow();
    window_->setVisible(visible);
}

void TForm::Show()
{
    SetVisible(true);
    window_->raise();
    window_->activateWindow();
}

void TForm::Close()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    if (!canClose)
        return;
    // Hiding is the default that OnClose may change. caNone keeps even the main form open, while
    // any other action on the main form ends the application.
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    if (Application().MainForm() == this)
        Application().Terminate();
    else if (action == caMinimize)
        window_->showMinimized();
    else
        SetVisible(false);
}

void TForm::SetClientSize(int w, int h)
{
    // Asks isHidden rather than isVisible: before the first show the menu bar is not visible yet
    // but still needs its height. For a client height of 300 and a menu bar of 22, the window gets
    // 322.
    const int menuHeight = window_->menuWidget() && !window_->menuWidget()->isHidden()
                               ? window_->menuWidget()->sizeHint().height()
                               : 0;
    const bool fixed = borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin;
    if (fixed)
        window_->setFixedSize(w, h + menuHeight);
    else
        window_->resize(w, h + menuHeight);
    Widget()->resize(w, h);
    ClientResized();  // a hidden window hears of its resize only when shown
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style)
{
    if (style == formStyle_)
        return;
    formStyle_ = style;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    // Setting window flags hides a visible window, so its state is noted here and restored at the
    // end.
    const bool wasVisible = window_->isVisible();
    Qt::WindowFlags flags;
    switch (borderStyle_) {
    case bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsSingle:
        // CustomizeWindowHint drops the default title bar buttons, leaving those named: here
        // minimize and close, but no maximize.
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case bsSizeable: flags = Qt::Window; break;
    case bsDialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsToolWindow:
    case bsSizeToolWin: flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    }
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    window_->setWindowFlags(flags);
    const bool fixed = borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin;
    // Locks the window at its present size. The other branch has to lift both limits, or a form
    // that was fixed before could not be resized.
    if (fixed)
        window_->setFixedSize(window_->size());
    else
        window_->setMinimumSize(0, 0), window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (wasVisible)
        window_->show();
}

void TForm::PlaceAtFirstShow()
{
    if (placed_)
        return;
    // Done once, so a form hidden and shown again stays where the user moved it.
    placed_ = true;
    QRect area;
    // Without a main form, or for the main form itself, this falls through to the centre of the
    // screen. With poDesigned the area stays invalid and the window is not moved.
    if (position_ == poMainFormCenter && Application().MainForm() && Application().MainForm() != this)
        area = Application().MainForm()->FrameWidget()->frameGeometry();
    else if (position_ != poDesigned && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    // For an area of 1920 x 1040 at the origin the centre is (959, 519), so a window of 400 x 300
    // goes to (759, 369).
    if (area.isValid())
        window_->move(area.center() - QPoint(window_->width() / 2, window_->height() / 2));
}

void TForm::TextChanged()
{
    window_->setWindowTitle(Q(text_));
}

void TForm::SetMenu(TMainMenu* menu)
{
    if (menu == menu_)
        return;
    // Noted before the menu bar changes, since it takes its height from the client area;
    // SetClientSize then makes the window taller or shorter instead.
    const int w = ClientWidth(), h = ClientHeight();
    if (menu_)
        menu_->RemoveFrom(window_->menuBar());
    menu_ = menu;
    if (menu_)
        menu_->AddTo(window_->menuBar());
    // Must precede SetClientSize, which counts the menu bar's height only if it is not hidden.
    window_->menuBar()->setVisible(menu_ != nullptr);
    SetClientSize(w, h);
}

TWinControl* TForm::LastFocused() const
{
    // A control that has since moved to another form no longer counts.
    return lastFocused_ && lastFocused_->ParentForm() == this ? lastFocused_ : nullptr;
}

void TForm::SetLastFocused(TWinControl* control)
{
    if (control != lastFocused_)
        Follow(lastFocused_, control);
}

void TForm::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // Drops the pointer to a control being removed, so LastFocused does not touch a destroyed
    // object.
    if (operation == opRemove && component == lastFocused_)
        lastFocused_ = nullptr;
}

TWinControl* TForm::ActiveControl() const
{
    // Qt's focusWidget is the widget the window remembers, so an inactive form still names its
    // control.
    auto* w = dynamic_cast<TWinControl*>(ControlBridge::ControlOf(window_->focusWidget()));
    // The form is a TWinControl itself, so it is ruled out explicitly.
    return w && w != this && w->ParentForm() == this ? w : nullptr;
}

} // namespace ui
