#pragma once
// The serial component's exception and its 23 numbered texts.
#include <array>
#include <stdexcept>
#include <string>

// Error numbers raised by the component.
constexpr int SerialOpenFailed = 1;
constexpr int SerialWriteFailed = 2;
constexpr int SerialReadFailed = 3;
constexpr int SerialNoRequest = 4;
constexpr int SerialPurgeFailed = 5;
constexpr int SerialLineRefused = 7;
constexpr int SerialTimeoutsRefused = 8;
constexpr int SerialQueuesRefused = 9;
constexpr int SerialStatusFailed = 10;
constexpr int SerialModemFailed = 11;
constexpr int SerialConnected = 14;
constexpr int SerialListFailed = 23;
constexpr int SerialErrorCount = 23;

class ESerialPort : public std::runtime_error {
public:
    // The number's text alone; no system code (-1).
    explicit ESerialPort(int number);
    // The number's text followed by " (win error code: %d)" with the code (an errno value).
    ESerialPort(int number, int systemCode);

    int ErrorNumber() const { return FErrorNumber; }
    int SystemCode() const { return FSystemCode; }

private:
    int FErrorNumber;
    int FSystemCode;
};

struct SerialUnitState {
    // Indexed by error number 1 to 23 (0 unused); passed through the message catalogue once.
    std::array<std::string, SerialErrorCount + 1> SerialErrorTexts;
};

SerialUnitState& SerialUnit();
void ResetSerialUnit();
