/*
 * Fetches the system's serial port names, leaving the caller's list untouched when the listing
 * fails.
 */
#include "transport/SerialPortList.h"

#include "platform/serial/PortList.h"
#include "transport/SerialErrors.h"

void EnumeratePorts(std::vector<std::string>& Ports)
{
    std::vector<std::string> names;
    if (int error = serial::ListSerialPorts(names))
        throw ESerialPort(SerialListFailed, error);
    Ports = std::move(names);
}
