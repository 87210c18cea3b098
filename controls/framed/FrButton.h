#pragma once
// TFrButton: the framed push button of the communication window. OnClick fires on the user's click
// and on Click() from code; Caption and Hint are exchanged by the language switch.
#include "platform/ui/Button.h"

class TFrButton : public ui::TButton {
public:
    explicit TFrButton(ui::TComponent* owner = nullptr);
};
