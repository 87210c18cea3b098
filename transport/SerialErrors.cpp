/*
 * Builds the serial exception's message from a numbered table of texts. The texts go through the
 * message catalogue when the shared unit state is first needed and are kept there; each exception
 * then copies its text, with the system code appended when one is given. ResetSerialUnit builds
 * the state afresh, which looks the texts up again.
 */
#include "transport/SerialErrors.h"

#include "platform/serial/SerialText.h"

#include <cstdio>
#include <memory>

namespace {

// Error number n is the entry at index n - 1, so the order must follow the numbers in the header.
constexpr const char* ErrorTexts[SerialErrorCount] = {
    "不能打开串口",
    "WriteFile function failed",
    "ReadFile function failed",
    "Invalid Async parameter",
    "PurgeComm function failed",
    "Unable to get async status",
    "SetCommState function failed",
    "SetCommTimeouts failed",
    "SetupComm function failed",
    "ClearCommError function failed",
    "GetCommModemStatus function failed",
    "EscapeCommFunction function failed",
    "TransmitCommChar function failed",
    "Cannot set property while connected",
    "EnumPorts function failed",
    "Failed to store settings",
    "Failed to load settings",
    "Link (un)registration failed",
    "Cannot change led state if SerialPort is selected",
    "Cannot wait for event if event thread is created",
    "WaitForEvent method failed",
    "A component is linked to OnRxBuf event",
    "Registry error",
};

std::unique_ptr<SerialUnitState> MakeUnit()
{
    auto unit = std::make_unique<SerialUnitState>();
    for (int n = 1; n <= SerialErrorCount; ++n)
        unit->SerialErrorTexts[n] = serial::SerialText(ErrorTexts[n - 1]);
    return unit;
}

std::unique_ptr<SerialUnitState>& Instance()
{
    // Built on first use. The pointer itself is returned by reference so that ResetSerialUnit can
    // replace the state.
    static auto instance = MakeUnit();
    return instance;
}

const std::string& Text(int number)
{
    // Static because the function returns a reference; a number outside 1 to 23 gets this text.
    static const std::string none;
    return number >= 1 && number <= SerialErrorCount ? SerialUnit().SerialErrorTexts[number] : none;
}

std::string WithCode(int number, int code)
{
    const char* suffix = serial::SerialText(" (win error code: %d)");
    // The first call only measures, the second writes: code 5 needs 20 characters. The extra byte
    // in the second call is for the terminator, and a formatting failure counts as length 0.
    int size = std::snprintf(nullptr, 0, suffix, code);
    std::string formatted(size_t(size > 0 ? size : 0), '\0');
    std::snprintf(formatted.data(), formatted.size() + 1, suffix, code);
    return Text(number) + formatted;
}

} // namespace

ESerialPort::ESerialPort(int number) : std::runtime_error(Text(number)), FErrorNumber(number), FSystemCode(-1) {}

ESerialPort::ESerialPort(int number, int systemCode)
    : std::runtime_error(WithCode(number, systemCode)), FErrorNumber(number), FSystemCode(systemCode)
{
}

SerialUnitState& SerialUnit() { return *Instance(); }

// References taken from SerialUnit before this call are no longer valid after it.
void ResetSerialUnit() { Instance() = MakeUnit(); }
