#pragma once
// The application object: title, message loop, default exception handling.
#include "platform/ui/Component.h"

#include <string>

namespace ui {

class TApplication : public TComponent {
public:
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

private:
    std::string title_ = "velmora";
};

// The one application object.
TApplication& Application();

} // namespace ui
