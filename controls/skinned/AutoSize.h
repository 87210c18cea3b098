#pragma once
// TAutoSize: whether a styled panel sizes itself to its text, and in which extents.
#include <functional>

#include "platform/ui/Component.h"

class TAutoSize : public ui::TPersistent {
public:
    // sizeNow makes the owning panel size itself to its text.
    explicit TAutoSize(std::function<void()> sizeNow = {}) : sizeNow_(std::move(sizeNow)) {}

    // From another auto-size (anything else is an invalid cast): Enabled through its setter,
    // Height, Width.
    void Assign(ui::TPersistent* source) override;

    bool Enabled() const { return enabled_; }
    // True sizes the panel at once.
    void SetEnabled(bool v);
    bool Height() const { return height_; }
    void SetHeight(bool v) { height_ = v; }
    bool Width() const { return width_; }
    void SetWidth(bool v) { width_ = v; }

private:
    std::function<void()> sizeNow_;
    bool height_ = true;
    bool width_ = true;
    bool enabled_ = false;
};
