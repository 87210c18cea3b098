/*
 * Carries what the link writes straight into the simulator, as USB reports or serial strings, and
 * hands the serial answers back from Input in the order they arrived.
 */
#include "tests/support/SimSeams.h"

#include <algorithm>
#include <stdexcept>

bool SimHidDevice::WriteReport(const uint8_t* report, uint32_t toWrite, uint32_t& written)
{
    written = 0;
    if (FailWrites)
        return false;
    ++Writes;
    sim_.ReceiveReport(report, toWrite);
    written = toWrite;
    return true;
}

void SimSerialPort::Open()
{
    if (open_)
        return;
    if (std::find(ExistingPorts.begin(), ExistingPorts.end(), port_) == ExistingPorts.end())
        throw std::runtime_error("no such port: " + port_);
    open_ = true;
}

void SimSerialPort::Close()
{
    // Raises before anything changes, so a failed close keeps the port open and its unread Input
    // in place.
    if (FailClose)
        throw std::runtime_error("cannot close " + port_);
    open_ = false;
    Input.clear();
}

int SimSerialPort::WriteString(const std::string& bytes)
{
    ++Writes;
    WrittenPorts.push_back(port_);
    if (OnSimulator())
        sim_.ReceiveSerial(bytes);
    return static_cast<int>(bytes.size());
}

int SimSerialPort::ReadString(std::string& bytes, int count)
{
    // A negative count reads nothing instead of wrapping to a huge size_t.
    const size_t n = std::min(Input.size(), static_cast<size_t>(std::max(count, 0)));
    bytes = Input.substr(0, n);
    Input.erase(0, n);
    return static_cast<int>(n);
}
