#pragma once
// The whole program against the processor simulator: the ten windows created as the start-up
// creates them (English locale), on fresh process-wide state, virtual time and scripted dialogs,
// with the communication window's real transports served as LiveLink serves them.
#include "tests/support/LiveLink.h"

#include "platform/ui/Form.h"
#include "windows/Windows.h"

#include <string>

class TForm1;

class LiveEditor : public LiveLink {
public:
    LiveEditor();
    ~LiveEditor();

    TForm1& Main() const { return *AppWindows().Form1; }

    // A control of a window by name, or nullptr.
    template <class T = ui::TControl>
    static T* Find(const std::string& window, const std::string& name)
    {
        ui::TForm* form = WindowNamed(window);
        return form ? dynamic_cast<T*>(form->FindComponent(name)) : nullptr;
    }
};
