#pragma once
// A small set of bound parameter controls, as the windows bind them, for the engine and refresh
// tests: output 7's gain fader and edit, mute, delay, limiter switch and edits, high-pass type box
// and frequency edit; input 2's gain fader and edit and mute; the equaliser window's shared
// controls of bands 1 and 2 in the template row 5; the lock and tone boxes; the output name edits.
// Handlers do what the windows' handlers do with them. Changes handed to the link are recorded
// (none while a refresh suppresses changes) unless a test wires the hooks to a real link.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrEdit.h"
#include "controls/skinned/SkGlassButton.h"
#include "controls/skinned/SkTrackBar.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Form.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class EngineFixture {
public:
    static constexpr int Out = 11;  // output 7
    static constexpr int In = 2;    // input B
    static constexpr int Bands = 2;

    EngineFixture()
    {
        ui::Application().Initialize();
        ResetModel();
        ResetControlTables();
        ResetModelHooks();
        // As the link's entry: nothing while a refresh suppresses changes.
        ModelHook().ParamChanged = [this](int32_t code, int32_t value) {
            if (Model().SuppressChange == 0)
                Sent.emplace_back(code, value);
        };
        ModelHook().RetargetControls = [this](int flag) { Retarget(flag); };
        Window = std::make_unique<ui::TForm>();
        Example = Make<TFrEdit>("");
        ControlTables().Example = Example;
        ControlTables().ActiveEdit = Example;

        OutGainBar = Fader();
        OutGainEdit = Make<TFrEdit>("13");
        Bind(OutGainBar, MakeParamCode(Out, OutGain), OutGainEdit);
        OutMuteBtn = Make<TSkGlassButton>("");
        OutMuteBtn->SetStyle(tasCheck);
        Bind(OutMuteBtn, MakeParamCode(Out, OutMute));
        OutDelayEdit = Make<TFrEdit>("18");
        Bind(OutDelayEdit, MakeParamCode(Out, OutDelay));
        LimitSW = Make<ui::TCheckBox>("");
        LimitSW->OnClick = [this](ui::TObject*) { Send(LimitSW->Tag(), LimitSW->Checked() ? 1 : 0); };
        Bind(LimitSW, MakeParamCode(Out, OutLimiterOn));
        Threshold = Make<TFrEdit>("15");
        Bind(Threshold, MakeParamCode(Out, OutLimiterThreshold));
        Release = Make<TFrEdit>("16");
        Bind(Release, MakeParamCode(Out, OutLimiterRelease));
        HPType = Make<TFrComboBox>("7");
        for (std::string_view item : XoverType)
            HPType->Items().Add(std::string(item));
        Bind(HPType, MakeParamCode(Out, OutHighPassType));
        HPFreq = Make<TFrEdit>("6");
        Bind(HPFreq, MakeParamCode(Out, OutHighPassFreq));

        InGainBar = Fader();
        InGainEdit = Make<TFrEdit>("13");
        Bind(InGainBar, MakeParamCode(In, InGain), InGainEdit);
        InMuteBtn = Make<TSkGlassButton>("");
        InMuteBtn->SetStyle(tasCheck);
        Bind(InMuteBtn, MakeParamCode(In, InMute));

        AllPass = Make<TFrBmpButton>("0");
        Bind(AllPass, MakeParamCode(5, EqBypassSlot), AllPass);
        for (int b = 0; b < Bands; ++b) {
            Mode[b] = Make<TFrComboBox>("1");
            for (std::string_view item : EqTypeNames)
                Mode[b]->Items().Add(std::string(item));
            ModeBtn[b] = Make<TSkGlassButton>("");
            ModeBtn[b]->SetStyle(tasCheck);
            Bind(Mode[b], MakeParamCode(5, EqSlot(b, EqFieldType)), ModeBtn[b]);
            Freq[b] = Make<TFrEdit>("2");
            Bind(Freq[b], MakeParamCode(5, EqSlot(b, EqFieldFreq)));
            Gain[b] = Make<TFrEdit>("3");
            Bind(Gain[b], MakeParamCode(5, EqSlot(b, EqFieldGain)));
            Q[b] = Make<TFrEdit>("4");
            Bind(Q[b], MakeParamCode(5, EqSlot(b, EqFieldQ)));
            Bind(Q[b], MakeParamCode(5, EqSlot(b, EqFieldShelfQ)));  // the last binding sets the Tag
        }
        LockBox = Make<TFrComboBox>("");
        LockBox->Items().Add("OFF");
        LockBox->Items().Add("ON");
        Bind(LockBox, MakeParamCode(0, SysSecurityLock));
        for (int k = 0; k < 8; ++k) {
            OutNames[k] = Make<TFrEdit>("");
            ControlTables().OutputNameEdits[k] = OutNames[k];
        }
        // Unbound slots the windows fill with the placeholder.
        ControlTables().PrimaryControlTable[Out][0] = Example;
        ControlTables().PrimaryControlTable[5][21] = Example;
        ControlTables().SecondaryControlTable[5][21] = Example;
    }

    ~EngineFixture()
    {
        ResetControlTables();
        ResetModelHooks();
    }

    // The windows' equaliser retargeting: the rows of SelectedEqChannel point at the shared
    // controls of row 5, which take that channel's codes.
    void Retarget(int flag)
    {
        if (flag == 0)
            return;
        const int ch = Model().SelectedEqChannel;
        ControlTableSet& t = ControlTables();
        for (int slot = EQBaseSlot[ch] - 1; slot < SlotsPerChannel[ch]; ++slot) {
            t.PrimaryControlTable[ch][slot] = t.PrimaryControlTable[5][slot];
            t.SecondaryControlTable[ch][slot] = t.SecondaryControlTable[5][slot];
            if (ui::TControl* p = t.PrimaryControlTable[ch][slot])
                p->SetTag(MakeParamCode(ch, slot));
            if (auto* s = dynamic_cast<TSkGlassButton*>(t.SecondaryControlTable[ch][slot]))
                s->SetTag(MakeParamCode(ch, slot));
        }
    }

    // Types text into an edit and applies it as the windows' Enter does.
    void Type(TFrEdit* edit, const std::string& text, int step = StepNone)
    {
        ControlTables().ActiveEdit = edit;
        Model().LastEditText = edit->Text();
        edit->SetText(text);
        StepActiveEdit(step);
    }

    void Send(int32_t code, int32_t value)
    {
        if (ModelHook().ParamChanged)
            ModelHook().ParamChanged(code, value);
    }

    std::unique_ptr<ui::TForm> Window;
    TFrEdit* Example = nullptr;
    TSkTrackBar* OutGainBar = nullptr;
    TFrEdit* OutGainEdit = nullptr;
    TSkGlassButton* OutMuteBtn = nullptr;
    TFrEdit* OutDelayEdit = nullptr;
    ui::TCheckBox* LimitSW = nullptr;
    TFrEdit* Threshold = nullptr;
    TFrEdit* Release = nullptr;
    TFrComboBox* HPType = nullptr;
    TFrEdit* HPFreq = nullptr;
    TSkTrackBar* InGainBar = nullptr;
    TFrEdit* InGainEdit = nullptr;
    TSkGlassButton* InMuteBtn = nullptr;
    TFrBmpButton* AllPass = nullptr;
    TFrComboBox* Mode[Bands]{};
    TSkGlassButton* ModeBtn[Bands]{};
    TFrEdit* Freq[Bands]{};
    TFrEdit* Gain[Bands]{};
    TFrEdit* Q[Bands]{};
    TFrComboBox* LockBox = nullptr;
    TFrEdit* OutNames[8]{};
    std::vector<std::pair<int32_t, int32_t>> Sent;

private:
    template <class T>
    T* Make(const std::string& hint)
    {
        auto* c = new T(Window.get());
        c->SetParent(Window.get());
        c->SetHint(hint);
        return c;
    }

    // A gain fader whose move the gain window hands to its edit, as a user change.
    TSkTrackBar* Fader()
    {
        auto* bar = Make<TSkTrackBar>("0");
        bar->SetMax(550);
        bar->OnChange = [](ui::TObject* sender) {
            auto* fader = static_cast<TSkTrackBar*>(sender);
            if (ui::TControl* edit = SecondaryControl(fader->Tag()); edit && ui::Is<TFrEdit>(edit))
                ApplyParamValue(edit, StepNone, EditApply, fader->Position());
            ControlTables().ActiveEdit = ControlTables().Example;
        };
        return bar;
    }

    static void Bind(ui::TControl* primary, ParamCode code, ui::TControl* secondary = nullptr)
    {
        ControlTableSet& t = ControlTables();
        t.PrimaryControlTable[code / 256][code % 256] = primary;
        t.SecondaryControlTable[code / 256][code % 256] = secondary;
        primary->SetTag(code);
        if (secondary)
            secondary->SetTag(code);
    }
};
