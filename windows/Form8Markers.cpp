// The equaliser chart's markers: a left drag sets a band's frequency and gain, a right drag
// sideways steps its Q; the 20 ms timer applies what was dragged and redraws what changed.
#include "windows/Form8.h"

#include "graphs/CurveArrays.h"
#include "model/ControlTables.h"
#include "model/ParamImages.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"
#include "model/ValueTables.h"

#include <cstdlib>

namespace {

constexpr int BandMarkers = 15;  // EP1 to EP15; HPF and LPF are no bands
constexpr int QStepPixels = 3;

bool IsBandMarker(int index) { return index >= 0 && index < BandMarkers; }

// A dragged value goes to its control as typed there: formatted, stored and sent.
void ApplyToControl(ui::TControl* control, float dragged, float& applied)
{
    ApplyParamValue(control, StepNone, EditApply, dragged);
    applied = dragged;
}

void SelectEdit(ui::TControl* edit)
{
    if (edit)
        TForm8::ChnFreEdit1Click(edit);
}

} // namespace

void TForm8::ConnectMarkers()
{
    for (ui::TControl* marker : {EP1, EP2, EP3, EP4, EP5, EP6, EP7, EP8, EP9, EP10, EP11, EP12, EP13, EP14, EP15, HPF,
                                 LPF})
        ConnectMarker(this, marker);
    Image1->OnMouseMove = [this](ui::TObject* s, ui::TShiftState sh, int x, int y) { Image1MouseMove(s, sh, x, y); };
    Image1->OnMouseUp = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
        Image1MouseUp(s, b, sh, x, y);
    };
    Timer1->OnTimer = [this](ui::TObject* s) { Timer1Timer(s); };
}

int TForm8::BandCode(int band)
{
    const int channel = Model().SelectedEqChannel;
    return MakeParamCode(channel, EQBaseSlot[size_t(channel)] + EqFieldsPerBand * band);
}

void TForm8::EP1MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState, int X, int Y)
{
    auto* marker = dynamic_cast<ui::TControl*>(Sender);
    if (!MarkersActive() || !marker)
        return;
    marker->SetCursor(ui::crCross);
    drag_.PressAt = {X, Y};
    drag_.Pressed = true;
    drag_.PressedIndex = marker->Tag();
    if (!IsBandMarker(drag_.PressedIndex)) {
        if (Button == ui::mbRight)
            drag_.Pressed = false;
        return;
    }
    const int code = BandCode(drag_.PressedIndex);
    drag_.QDrag = false;
    // What was dragged and not yet applied (a second button's press during the drag, a new drag
    // within a tick of the last move) goes out first; then the drag starts from the band's stored
    // values, so that whatever it ends on is applied.
    ApplyDragged();
    drag_.DraggedBand = drag_.PressedIndex;
    drag_.DraggedFreq = drag_.AppliedFreq = float(StoredValue(code + EqFieldFreq));
    drag_.DraggedGain = drag_.AppliedGain = float(StoredValue(code + EqFieldGain));
    if (Button == ui::mbLeft) {
        SelectEdit(PrimaryControl(code + EqFieldFreq));
    } else if (Button == ui::mbRight) {
        if (ui::TControl* q = PrimaryControl(code + EqFieldQ); q && q->Enabled())
            SelectEdit(q);
        drag_.QDrag = true;
    }
}

void TForm8::StepQ(int x, int y)
{
    const int dx = x - drag_.PressAt.X;
    if (std::abs(dx) < QStepPixels)
        return;
    StepActiveEdit(dx > 0 ? StepUp : StepDown);
    drag_.PressAt = {x, y};
    drag_.DraggedBand = drag_.PressedIndex;
}

void TForm8::EP1MouseMove(ui::TObject* Sender, ui::TShiftState, int X, int Y)
{
    auto* marker = dynamic_cast<ui::TControl*>(Sender);
    if (!MarkersActive() || !marker || drag_.PressedIndex < 0)
        return;
    const int index = drag_.PressedIndex;
    if (drag_.QDrag && IsBandMarker(index)) {
        StepQ(X, Y);
        return;
    }
    if (!drag_.Pressed)
        return;
    // The marker moves with the mouse, so the press point stays where it is in the marker.
    const int dy = IsBandMarker(index) ? Y - drag_.PressAt.Y : 0;
    const MarkerSpot spot = DragMarker(*marker, *Image1, X - drag_.PressAt.X, dy);
    drag_.DraggedBand = index;
    drag_.DraggedFreq = float(ValueToIndex(pkEqFreq, spot.Freq));
    drag_.DraggedGain = float(ValueToIndex(pkEqGain, spot.Db));
}

void TForm8::EP1MouseUp(ui::TObject* Sender, ui::TMouseButton, ui::TShiftState, int, int)
{
    auto* marker = dynamic_cast<ui::TControl*>(Sender);
    if (!MarkersActive() || !marker)
        return;
    drag_.Pressed = false;
    marker->SetCursor(ui::crDefault);
    if (drag_.QDrag) {
        drag_.QDrag = false;
        if (IsBandMarker(drag_.PressedIndex))
            SelectEdit(PrimaryControl(BandCode(drag_.PressedIndex) + EqFieldGain));
    }
}

void TForm8::EP1MouseCancel(ui::TObject* Sender, ui::TMouseButton)
{
    auto* marker = dynamic_cast<ui::TControl*>(Sender);
    if (!MarkersActive() || !marker)
        return;
    drag_.Pressed = drag_.QDrag = false;
    marker->SetCursor(ui::crDefault);
    Image1->SetCursor(ui::crDefault);
}

void TForm8::Image1MouseMove(ui::TObject*, ui::TShiftState Shift, int X, int Y)
{
    if (!MarkersActive() || !(Shift & ui::ssRight) || !drag_.QDrag || !IsBandMarker(drag_.PressedIndex))
        return;
    Image1->SetCursor(ui::crCross);
    StepQ(X, Y);
    drag_.Pressed = false;
}

void TForm8::Image1MouseUp(ui::TObject*, ui::TMouseButton Button, ui::TShiftState, int, int)
{
    if (!MarkersActive())
        return;
    if (Button == ui::mbRight && drag_.QDrag) {
        drag_.Pressed = drag_.QDrag = false;
        if (IsBandMarker(drag_.PressedIndex))
            if (ui::TControl* q = PrimaryControl(BandCode(drag_.PressedIndex) + EqFieldQ); q && q->Enabled())
                SelectEdit(q);
    } else if (Button == ui::mbLeft) {
        drag_.Pressed = drag_.QDrag = false;
    }
    Image1->SetCursor(ui::crDefault);
}

void TForm8::ApplyDragged()
{
    MarkerDrag& d = drag_;
    if (d.DraggedFreq == d.AppliedFreq && d.DraggedGain == d.AppliedGain)
        return;
    const TimerPause pause(*Timer1);
    const CurveArrayState& curves = CurveArrays();
    const auto band = size_t(d.DraggedBand);
    if (d.DraggedFreq != d.AppliedFreq)
        ApplyToControl(curves.BandFreqControls[band], d.DraggedFreq, d.AppliedFreq);
    if (d.DraggedGain != d.AppliedGain)
        ApplyToControl(curves.BandGainControls[band], d.DraggedGain, d.AppliedGain);
}

void TForm8::Timer1Timer(ui::TObject*)
{
    ApplyDragged();
    RedrawLastChange(*Timer1);
}
