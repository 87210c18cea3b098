#pragma once
// A drop-down list of the possible values of one serial setting (the system's port names, the line
// rates, data bits, stop bits, parities or flow-control modes). Linked to a port, it shows the
// port's current value and can write the user's choice into it.
#include "platform/ui/ComboBox.h"
#include "transport/SerialPort.h"

#include <string>

enum TSerialProperty : uint8_t { cpNone, cpPort, cpBaudRate, cpDataBits, cpStopBits, cpParity, cpFlowControl };

// The chosen values and the link to the port, apart from the widget.
class TSerialSelect {
public:
    explicit TSerialSelect(ui::TStrings& items) : Items(items) {}

    // Stores the property and refills the items with its values (cpPort: the system's port list,
    // which may raise ESerialPort 23 after the items were cleared).
    void SelectProperty(TSerialProperty property);
    // The index of the linked port's current value in the items, taken over as the chosen value;
    // -1 when it is not listed; 0 without a port or property.
    int GetIndex();
    // Takes a chosen text as the value of the property; writes it into the port when AutoApply.
    void Change(const std::string& text);
    // Writes the chosen value into the linked port (which re-applies or reopens as its setters do).
    void ApplySettings();

    std::string PortName;
    TBaudRate BaudRate = brCustom;
    TDataBits DataBits = dbFive;
    TStopBits StopBits = sbOneStopBit;
    TParityBits Parity = prNone;
    TFlowControl FlowControl = fcHardware;
    ui::TStrings& Items;
    TSerialProperty Property = cpNone;
    TCustomSerialPort* Port = nullptr;
    bool AutoApply = false;
};

class TSerialComboBox : public ui::TComboBox {
public:
    explicit TSerialComboBox(ui::TComponent* owner = nullptr);
    ~TSerialComboBox() override;

    TCustomSerialPort* SerialPort() const { return FSelect.Port; }
    void SetSerialPort(TCustomSerialPort* port);
    TSerialProperty SerialProperty() const { return FSelect.Property; }
    void SetSerialProperty(TSerialProperty property);
    bool AutoApply() const { return FSelect.AutoApply; }
    void SetAutoApply(bool v) { FSelect.AutoApply = v; }
    // A listed text is selected and taken as if the user had picked it; any other does nothing.
    void SetText(const std::string& text);

    void UpdateSelection();

protected:
    void Change() override;

private:
    TSerialSelect FSelect;
};
