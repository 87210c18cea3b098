// The crossover window's handlers: type boxes, visibility boxes, marker drags and the apply timer.
// Its frequency edits, spin buttons and wheel share the equaliser window's handlers.
#include "windows/Form2.h"
#include "windows/Form8.h"

#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/EqResponse.h"
#include "graphs/XoResponse.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"
#include "model/ValueTables.h"
#include "platform/ui/MouseCapture.h"

namespace {

// The frequency code of a marker: 2k is output k + 1's high-pass, 2k + 1 its low-pass filter.
ParamCode MarkerFreqCode(int marker)
{
    return MakeParamCode(FirstOutputChannel + marker / 2, marker % 2 == 0 ? OutHighPassFreq : OutLowPassFreq);
}

bool IsMarker(int index) { return index >= 0 && index < XoMarkerCount; }

} // namespace

void TForm2::ConnectHandlers()
{
    TForm8::ConnectValueEdits(*this);
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::TComponent* c = Components(i);
        if (auto* box = dynamic_cast<TFrComboBox*>(c))
            box->OnChange = [this](ui::TObject* sender) { ChnHPTypeBoxChange(sender); };
        else if (auto* visible = dynamic_cast<ui::TCheckBox*>(c))
            visible->OnClick = [this](ui::TObject* sender) { Chn1LimitSWClick(sender); };
    }
    for (ui::TControl* marker : {EP1, EP2, EP3, EP4, EP5, EP6, EP7, EP8, EP9, EP10, EP11, EP12, EP13, EP14, EP15, HPF})
        ConnectMarker(this, marker);
    Timer1->OnTimer = [this](ui::TObject* s) { Timer1Timer(s); };
}

void TForm2::ChnHPTypeBoxChange(ui::TObject* Sender)
{
    auto* box = dynamic_cast<TFrComboBox*>(Sender);
    if (!box)
        return;
    if (ModelHook().ParamChanged)
        ModelHook().ParamChanged(box->Tag(), box->ItemIndex());
    ParamModel& m = Model();
    m.LastChangedCode = box->Tag();
    m.LastChangedValue = box->ItemIndex();
}

void TForm2::Chn1LimitSWClick(ui::TObject* Sender)
{
    auto* box = dynamic_cast<ui::TCheckBox*>(Sender);
    const int k = box ? box->Tag() : -1;
    if (k < 0 || k >= OutputCount)
        return;
    CurveArrayState& curves = CurveArrays();
    const int opening = EQVisibleLabel->Tag() - FirstOutputChannel;
    if (!box->Checked()) {
        curves.XoCurveVisible[k] = 0;
        int top = opening;
        for (int o = OutputCount - 1; o >= 0; --o)
            if (curves.XoCurveVisible[o] == 1) {
                top = o;
                break;
            }
        curves.CurrentXoOutput = top;
        DrawXOResponse(EqAllBands, uint8_t(FirstOutputChannel + top));
    } else {
        curves.XoCurveVisible[k] = 1;
        DrawXOResponse(EqAllBands, uint8_t(FirstOutputChannel + k));
        if (k != opening)
            curves.CurrentXoOutput = k;
    }
    ui::TControl* const markers[XoMarkerCount] = {EP1, EP2,  EP3,  EP4,  EP5,  EP6,  EP7,  EP8,
                                                  EP9, EP10, EP11, EP12, EP13, EP14, EP15, HPF};
    TFrGroupBox* const groups[OutputCount] = {EQHLPFGroup1, EQHLPFGroup2, EQHLPFGroup3, EQHLPFGroup4,
                                              EQHLPFGroup5, EQHLPFGroup6, EQHLPFGroup7, EQHLPFGroup8};
    markers[2 * k]->SetVisible(box->Checked());
    markers[2 * k + 1]->SetVisible(box->Checked());
    groups[k]->SetEnabled(box->Checked());
}

void TForm2::EP1MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState, int X, int Y)
{
    auto* marker = dynamic_cast<ui::TControl*>(Sender);
    if (!MarkersActive() || !marker || !IsMarker(marker->Tag()))
        return;
    marker->SetCursor(ui::crCross);
    drag_.PressAt = {X, Y};
    drag_.Pressed = true;
    drag_.PressedIndex = marker->Tag();
    drag_.QDrag = false;
    // What was dragged and not yet applied (a second button's press during the drag, a new drag
    // within a tick of the last move) goes out first; then the drag starts from the filter's stored
    // frequency, so that whatever it ends on is applied.
    ApplyDragged();
    const ParamCode code = MarkerFreqCode(drag_.PressedIndex);
    drag_.DraggedBand = drag_.PressedIndex;
    drag_.DraggedFreq = drag_.AppliedFreq = float(Model().ShownParams[code / 256][code % 256]);
    // Pressed by either button, the marker hears the drag's moves wherever the pointer goes.
    ui::SetCaptureControl(marker);
    if (Button == ui::mbLeft)
        if (ui::TControl* edit = CurveArrays().XoFreqControls[size_t(drag_.PressedIndex)])
            TForm8::ChnFreEdit1Click(edit);
}

void TForm2::EP1MouseMove(ui::TObject* Sender, ui::TShiftState, int X, int)
{
    auto* marker = dynamic_cast<ui::TControl*>(Sender);
    if (!MarkersActive() || !marker || !drag_.Pressed || !IsMarker(drag_.PressedIndex))
        return;
    // Sideways only; the press point stays where it is in the marker, which follows the mouse.
    const MarkerSpot spot = DragMarker(*marker, *Image1, X - drag_.PressAt.X, 0);
    drag_.DraggedBand = drag_.PressedIndex;
    drag_.DraggedFreq = float(ValueToIndex(pkXoFreq, spot.Freq));
}

void TForm2::EP1MouseUp(ui::TObject* Sender, ui::TMouseButton, ui::TShiftState, int, int)
{
    auto* marker = dynamic_cast<ui::TControl*>(Sender);
    if (!MarkersActive() || !marker)
        return;
    drag_.Pressed = false;
    marker->SetCursor(ui::crDefault);
}

void TForm2::EP1MouseCancel(ui::TObject* Sender, ui::TMouseButton Button)
{
    EP1MouseUp(Sender, Button, 0, -1, -1);  // the release does nothing but end the drag
}

void TForm2::ApplyDragged()
{
    if (drag_.DraggedFreq == drag_.AppliedFreq)
        return;
    const TimerPause pause(*Timer1);
    ApplyParamValue(CurveArrays().XoFreqControls[size_t(drag_.DraggedBand)], StepNone, EditApply, drag_.DraggedFreq);
    drag_.AppliedFreq = drag_.DraggedFreq;
}

void TForm2::Timer1Timer(ui::TObject*)
{
    ApplyDragged();
    RedrawLastChange(*Timer1);
}
