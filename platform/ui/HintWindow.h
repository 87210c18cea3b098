#pragma once
// THintWindow: a small frameless window above the others that shows a text without taking the
// focus (hints that follow a drag, shortcut hints). ActivateHint places it inside the work area of
// the screen nearest to the rectangle and shows it; ReleaseHandle hides it. It paints its Color and
// the caption; classes with a look of their own override Paint.
#include "platform/ui/Controls.h"

#include <string>

namespace ui {

class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent* owner = nullptr);

    // rect in screen coordinates.
    void ActivateHint(TRect rect, const std::string& hint);
    // The hint with its top-left at a point of the screen, as large as its text needs.
    void ActivateHintAt(TPoint screenPos, const std::string& hint);
    void ReleaseHandle() { SetVisible(false); }
    // The rectangle the text needs on one line or wrapped at maxWidth, at (0, 0).
    virtual TRect CalcHintRect(int maxWidth, const std::string& hint);

    bool Visible() const override;
    void SetVisible(bool visible) override;

protected:
    void Paint() override;
    bool FillsBackground() const override { return true; }
};

} // namespace ui
