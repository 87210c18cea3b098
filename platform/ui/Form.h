#pragma once
// TForm: a top-level window. A form is created once and lives until exit: Show shows it and brings
// it to the front where it is; closing it asks OnCloseQuery, runs OnClose and then hides it (the main
// form's close ends the application instead).
#include "platform/ui/Controls.h"

class QMainWindow;

namespace ui {

class TMainMenu;
class FormWindowFilter;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TFormStyle { fsNormal, fsStayOnTop };
// Where the form goes the first time it is shown.
enum TPosition { poDesigned, poScreenCenter, poMainFormCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
// Values of ModalResult.
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7;

using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
// A key pressed in the form, offered as a short-cut before key preview and the focused control;
// Handled := true consumes it.
using TShortCutEvent = std::function<void(uint16_t Key, TShiftState Shift, bool& Handled)>;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner = nullptr);
    ~TForm() override;

    bool Visible() const override;
    void SetVisible(bool visible) override;
    // Visible := true, then to the front without moving or resizing.
    void Show();
    // OnCloseQuery, OnClose, then hide (or end the application for the main form).
    void Close();

    void SetClientWidth(int w) { SetClientSize(w, ClientHeight()); }
    void SetClientHeight(int h) { SetClientSize(ClientWidth(), h); }
    void SetClientSize(int w, int h);

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    // With key preview the form's key events see every key before the focused control.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

    // The menu bar; the menu must live as long as the form shows it.
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    // The window's focus control (it has the focus while the window is active), or nullptr.
    TWinControl* ActiveControl() const;
    // Tells every control of the form which control has the focus (FocusChanged), as each move
    // of the focus does.
    void NotifyFocusChanged() { BroadcastFocusChanged(ActiveControl()); }
    // Set by a button's click (its own ModalResult); only a value here: no form is shown modally.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }

    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TShortCutEvent OnShortCut;

protected:
    QWidget* FrameWidget() const override;
    void Notification(TComponent* component, TOperation operation) override;
    bool FillsBackground() const override { return true; }
    void TextChanged() override;

private:
    friend class FormWindowFilter;
    friend class TWinControl;
    // The control that last had the focus in this window (its enter ran or the window's
    // activation gave it the focus), or nullptr once the focus left the controls.
    TWinControl* LastFocused() const;
    void SetLastFocused(TWinControl* control);
    void ApplyWindowFlags();
    void PlaceAtFirstShow();

    QMainWindow* window_;
    std::unique_ptr<FormWindowFilter> windowFilter_;
    TMainMenu* menu_ = nullptr;
    TWinControl* lastFocused_ = nullptr;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    bool keyPreview_ = false;
    bool placed_ = false;
    int modalResult_ = 0;
};

} // namespace ui
