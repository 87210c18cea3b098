#include "tests/support/SimSeams.h"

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

int SimSerialPort::WriteString(const std::string& bytes)
{
    ++Writes;
    sim_.ReceiveSerial(bytes);
    return static_cast<int>(bytes.size());
}
