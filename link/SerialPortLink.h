/*
 * Lets the link use a TCustomSerialPort by forwarding each LinkSerialPort call to it; exceptions
 * from the port pass straight through.
 */
#pragma once
// The serial port component as the link's serial transport.
#include "link/LinkSeams.h"
#include "transport/SerialPort.h"

class SerialPortLink : public LinkSerialPort {
public:
    explicit SerialPortLink(TCustomSerialPort& port) : port_(port) {}

    bool Connected() override { return port_.Connected(); }
    void SetPort(const std::string& name) override { port_.SetPort(name); }
    void Open() override { port_.Open(); }
    void Close() override { port_.Close(); }
    int WriteString(const std::string& bytes) override { return port_.WriteString(bytes); }
    int ReadString(std::string& bytes, int count) override { return port_.ReadString(bytes, count); }

private:
    // Held by reference, not owned: the port must outlive this object.
    TCustomSerialPort& port_;
};
