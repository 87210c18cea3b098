/*
 * Keeps a list of framed controls and pushes settings to those whose accepted bits include them. A
 * setter stores its value and calls NotifyControls, which stays silent while updateCount_ is above
 * zero; EndUpdate, on reaching zero, sends the full set, as does Loaded. The list holds plain
 * pointers it does not own, so a client leaves in its destructor and the controller's destructor
 * tells the remaining controls to forget it.
 */
#include "controls/framed/FrFrameController.h"

#include "controls/framed/FrRegIniFile.h"

#include <algorithm>

TFrFrameController::TFrFrameController(ui::TComponent* owner) : ui::TComponent(owner) {}

TFrFrameController::~TFrFrameController()
{
    // The loop runs over a copy, so a control that answers by calling RemoveControl cannot
    // invalidate it.
    const std::vector<IFrFrameControlled*> controls = controls_;
    for (IFrFrameControlled* c : controls)
        c->FrameControllerGone();
}

void ChangeFrameController(TFrFrameController*& field, TFrFrameController* controller, IFrFrameControlled* control)
{
    if (controller == field)
        return;
    if (field)
        field->RemoveControl(control);
    // Set before AddControl, which calls back into the control at once; by then the field already
    // holds the new controller.
    field = controller;
    if (controller)
        controller->AddControl(control);
}

void TFrFrameController::AddControl(IFrFrameControlled* control)
{
    if (!control || std::find(controls_.begin(), controls_.end(), control) != controls_.end())
        return;
    controls_.push_back(control);
    // Goes straight to the control, past the updateCount_ check, so one that joins during an
    // update still gets the current settings.
    NotifyControl(control, fcpAll);
}

void TFrFrameController::RemoveControl(IFrFrameControlled* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TFrFrameController::EndUpdate()
{
    // After two nested BeginUpdate calls the first EndUpdate leaves the count at 1 and sends
    // nothing; the second sends everything.
    if (updateCount_ > 0)
        --updateCount_;
    if (updateCount_ == 0)
        NotifyControls(fcpAll);
}

void TFrFrameController::Loaded()
{
    ui::TComponent::Loaded();
    NotifyControls(fcpAll);
}

void TFrFrameController::NotifyControls(TFrFrameControllerProperty property)
{
    if (updateCount_ > 0)
        return;
    for (IFrFrameControlled* c : controls_)
        NotifyControl(c, property);
}

void TFrFrameController::NotifyControl(IFrFrameControlled* control, TFrFrameControllerProperty property)
{
    const TFrFrameControllerNotifications accepted = control->FrameControllerNotifications();
    if (property != fcpAll) {
        if (accepted & FrameNotificationBit(property))
            control->UpdateFrameControllerProperty(*this, property);
        return;
    }
    // fcpAll is split into the single properties before it, so the control is not handed fcpAll
    // itself.
    for (int p = fcpColor; p < fcpAll; ++p)
        if (accepted & FrameNotificationBit(TFrFrameControllerProperty(p)))
            control->UpdateFrameControllerProperty(*this, TFrFrameControllerProperty(p));
}

void TFrFrameController::SetColor(ui::TColor v)
{
    if (v == color_)
        return;
    // A focus colour that matched the colour moves with it.
    if (focusColor_ == color_)
        focusColor_ = v;
    color_ = v;
    parentColor_ = false;
    NotifyControls(fcpColor);
}

void TFrFrameController::SetParentColor(bool v)
{
    if (v == parentColor_)
        return;
    parentColor_ = v;
    NotifyControls(fcpParentColor);
    if (!v)
        NotifyControls(fcpColor);
}

void TFrFrameController::SetFrameHotTrack(bool v)
{
    if (v == frameHotTrack_)
        return;
    frameHotTrack_ = v;
    if (v) {
        frameVisible_ = true;
        // Sides read with it from a layout are kept.
        if (!Loading())
            frameSides_ = AllSides;
    }
    NotifyControls(fcpFrameHotTrack);
}

void TFrFrameController::SetRegIniFile(TFrRegIniFile* v)
{
    Follow(regIniFile_, v);
}

void TFrFrameController::Notification(ui::TComponent* component, ui::TOperation operation)
{
    ui::TComponent::Notification(component, operation);
    if (operation == ui::opRemove && component == regIniFile_)
        regIniFile_ = nullptr;
}
