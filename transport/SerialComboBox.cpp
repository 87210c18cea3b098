/*
 * Fills a drop-down list with the texts of one serial setting and keeps the selection in step with
 * a linked port. The widget leaves the work to FSelect, which writes into the widget's own item
 * list. Values flow from the port through GetIndex to the selection, and from a user's pick
 * through Change to the stored value and, with AutoApply, on to the port. A free notification
 * registered with the port ends the link when the port goes away.
 */
#include "transport/SerialComboBox.h"

#include "transport/SerialConvert.h"
#include "transport/SerialPortList.h"

#include <vector>

namespace {

// E must start at 0 and have no gaps; callers pass the last value plus one so that the last is
// listed too.
template <typename E>
void FillWith(ui::TStrings& items, std::string (*text)(E), int count)
{
    for (int v = 0; v < count; ++v)
        items.Add(text(E(v)));
}

} // namespace

void TSerialSelect::SelectProperty(TSerialProperty property)
{
    Property = property;
    Items.Clear();
    switch (property) {
    case cpNone: break;
    case cpPort: {
        std::vector<std::string> ports;
        EnumeratePorts(ports);
        for (const std::string& name : ports)
            Items.Add(name);
        break;
    }
    case cpBaudRate: FillWith(Items, BaudRateText, br256000 + 1); break;
    case cpDataBits: FillWith(Items, DataBitsText, dbEight + 1); break;
    case cpStopBits: FillWith(Items, StopBitsText, sbTwoStopBits + 1); break;
    case cpParity: FillWith(Items, ParityText, prSpace + 1); break;
    case cpFlowControl: FillWith(Items, FlowControlText, fcCustom + 1); break;
    }
}

int TSerialSelect::GetIndex()
{
    if (!Port || Property == cpNone)
        return 0;
    std::string text;
    switch (Property) {
    case cpNone: break;
    case cpPort: text = Port->Port(); break;
    case cpBaudRate: text = BaudRateText(Port->BaudRate()); break;
    case cpDataBits: text = DataBitsText(Port->DataBits()); break;
    case cpStopBits: text = StopBitsText(Port->StopBits()); break;
    case cpParity: text = ParityText(Port->Parity().Bits()); break;
    case cpFlowControl: text = FlowControlText(Port->FlowControl().FlowControl()); break;
    }
    const int index = Items.IndexOf(text);
    // A value missing from the list leaves the former choice in place: if the port's name is not
    // listed, PortName keeps its old text and -1 is returned.
    if (index >= 0) {
        switch (Property) {
        case cpNone: break;
        case cpPort: PortName = text; break;
        case cpBaudRate: BaudRate = Port->BaudRate(); break;
        case cpDataBits: DataBits = Port->DataBits(); break;
        case cpStopBits: StopBits = Port->StopBits(); break;
        case cpParity: Parity = Port->Parity().Bits(); break;
        case cpFlowControl: FlowControl = Port->FlowControl().FlowControl(); break;
        }
    }
    return index;
}

void TSerialSelect::Change(const std::string& text)
{
    switch (Property) {
    case cpNone: break;
    case cpPort: PortName = text; break;
    case cpBaudRate: BaudRate = TextToBaudRate(text); break;
    case cpDataBits: DataBits = TextToDataBits(text); break;
    case cpStopBits: StopBits = TextToStopBits(text); break;
    case cpParity: Parity = TextToParity(text); break;
    case cpFlowControl: FlowControl = TextToFlowControl(text); break;
    }
    if (AutoApply && Port)
        ApplySettings();
}

// Port must not be null here unless Property is cpNone; Change checks it before calling.
void TSerialSelect::ApplySettings()
{
    switch (Property) {
    case cpNone: break;
    case cpPort: Port->SetPort(PortName); break;
    case cpBaudRate: Port->SetBaudRate(BaudRate); break;
    case cpDataBits: Port->SetDataBits(DataBits); break;
    case cpStopBits: Port->SetStopBits(StopBits); break;
    case cpParity: Port->Parity().SetBits(Parity); break;
    case cpFlowControl: Port->FlowControl().SetFlowControl(FlowControl); break;
    }
}

// FSelect holds a reference to the items of the base class, which is built before it and destroyed
// after it.
TSerialComboBox::TSerialComboBox(ui::TComponent* owner) : ui::TComboBox(owner), FSelect(Items())
{
    SetStyle(ui::csDropDownList);
}

TSerialComboBox::~TSerialComboBox()
{
    // The notification captured this, so it must not outlive the widget.
    if (FSelect.Port)
        FSelect.Port->RemoveFreeNotification(this);
}

void TSerialComboBox::SetSerialPort(TCustomSerialPort* port)
{
    if (port == FSelect.Port)
        return;
    if (FSelect.Port)
        FSelect.Port->RemoveFreeNotification(this);
    FSelect.Port = port;
    if (!port)
        return;
    port->FreeNotification(this, [this] {
        // Cleared so that no later pick is written into a port that is gone.
        FSelect.Port = nullptr;
        if (Items().Count() > 0)
            SetItemIndex(0);
    });
    UpdateSelection();
}

void TSerialComboBox::SetSerialProperty(TSerialProperty property)
{
    FSelect.SelectProperty(property);
    if (Items().Count() > 0)
        SetItemIndex(FSelect.Port ? FSelect.GetIndex() : 0);
}

void TSerialComboBox::SetText(const std::string& text)
{
    const int index = Items().IndexOf(text);
    if (index < 0)
        return;
    SetItemIndex(index);
    Change();
}

void TSerialComboBox::UpdateSelection() { SetItemIndex(FSelect.GetIndex()); }

void TSerialComboBox::Change()
{
    // The value is stored, and applied with AutoApply, before the base class's Change runs, so
    // code run there finds the new value in place.
    FSelect.Change(Text());
    ui::TComboBox::Change();
}
