#pragma once
// The gain and phase window: per input and output a gain fader with its gain edit beneath (twins
// bound to the same parameter) and a phase toggle, with a level scale beside each group.
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrLabel.h"
#include "controls/skinned/SkGlassButton.h"
#include "controls/skinned/SkGroupBox.h"
#include "controls/skinned/SkTrackBar.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

class TForm11 : public ui::TForm {
public:
    explicit TForm11(ui::TComponent* owner = nullptr);

    // --- inputs A to D
    TSkGroupBox* SkGroupBox1 = nullptr;
    TFrLabel *FrLabel31 = nullptr, *FrLabel32 = nullptr, *FrLabel34 = nullptr, *FrLabel33 = nullptr;
    TSkGlassButton *Mus1PhaseBtn = nullptr, *Mus2PhaseBtn = nullptr, *Mus3PhaseBtn = nullptr, *Mus4PhaseBtn = nullptr;
    TSkTrackBar *Mus1InGainBar = nullptr, *Mus2InGainBar = nullptr, *Mus3InGainBar = nullptr,
                *Mus4InGainBar = nullptr;
    TFrEdit *Mus1InGainEdit = nullptr, *Mus2InGainEdit = nullptr, *Mus3InGainEdit = nullptr,
            *Mus4InGainEdit = nullptr;
    ui::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
               *Label6 = nullptr, *Label7 = nullptr;

    // --- outputs 1 to 8
    TSkGroupBox* SkGroupBox2 = nullptr;
    TFrLabel *FrLabel35 = nullptr, *FrLabel36 = nullptr, *FrLabel37 = nullptr, *FrLabel42 = nullptr,
             *FrLabel41 = nullptr, *FrLabel38 = nullptr, *FrLabel39 = nullptr, *FrLabel40 = nullptr;
    TSkGlassButton *Chn1PhaseBtn = nullptr, *Chn2PhaseBtn = nullptr, *Chn3PhaseBtn = nullptr, *Chn4PhaseBtn = nullptr,
                   *Chn5PhaseBtn = nullptr, *Chn6PhaseBtn = nullptr, *Chn7PhaseBtn = nullptr, *Chn8PhaseBtn = nullptr;
    TSkTrackBar *Chn1GainBar = nullptr, *Chn2GainBar = nullptr, *Chn3GainBar = nullptr, *Chn4GainBar = nullptr,
                *Chn5GainBar = nullptr, *Chn6GainBar = nullptr, *Chn7GainBar = nullptr, *Chn8GainBar = nullptr;
    TFrEdit *Chn1GainEdit = nullptr, *Chn2GainEdit = nullptr, *Chn3GainEdit = nullptr, *Chn4GainEdit = nullptr,
            *Chn5GainEdit = nullptr, *Chn6GainEdit = nullptr, *Chn7GainEdit = nullptr, *Chn8GainEdit = nullptr;
    ui::TLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
               *Label13 = nullptr, *Label14 = nullptr;

    // A fader moved, by the user or by a refresh: its gain edit gets the new position (formatted and
    // handed to the link), and the step keys then act on no edit. Shared by all twelve faders.
    void Mus1InGainBarChange(ui::TObject* Sender);

    // --- handlers (windows/Form11Handlers.cpp)
    // The twelve gain edits: a click applies (and so sends) the shown value again; Enter or leaving
    // applies the text. Their key down does nothing.
    void Mus1InGainEditClick(ui::TObject* Sender);
    void Mus1InGainEditKeyPress(ui::TObject* Sender, char32_t& Key);
    void Mus1InGainEditExit(ui::TObject* Sender);
    // The twelve phase toggles send 1 when down, 0 when up.
    void Chn1PhaseBtnClick(ui::TObject* Sender);

private:
    void ConnectHandlers();
    struct Strip {
        TFrLabel** caption;
        TSkGlassButton** phase;
        TSkTrackBar** fader;
        TFrEdit** edit;
    };
    void CreateStrip(ui::TWinControl* group, int index, const Strip& strip, const std::string& captionName,
                     const std::string& chinese, const std::string& english, const std::string& phaseName,
                     const std::string& faderName, const std::string& editName);
    void CreateScale(ui::TWinControl* group, ui::TLabel** const* labels, int firstLabel);
};
