#pragma once
// Texts of the serial settings and back. Reading compares without regard to ASCII case and gives a
// fall-back for a text that is not in the list.
#include "transport/SerialTypes.h"

#include <cstdint>
#include <string>

std::string BaudRateText(TBaudRate v);
TBaudRate TextToBaudRate(const std::string& s);  // fall-back br9600
std::string StopBitsText(TStopBits v);
TStopBits TextToStopBits(const std::string& s);  // sbOneStopBit
std::string DataBitsText(TDataBits v);
TDataBits TextToDataBits(const std::string& s);  // dbEight
std::string ParityText(TParityBits v);
TParityBits TextToParity(const std::string& s);  // prNone
std::string FlowControlText(TFlowControl v);
TFlowControl TextToFlowControl(const std::string& s);  // fcCustom
std::string DTRText(TDTRFlowControl v);
TDTRFlowControl TextToDTR(const std::string& s);  // dtrDisable
std::string RTSText(TRTSFlowControl v);
TRTSFlowControl TextToRTS(const std::string& s);  // rtsDisable
std::string BoolText(bool v);
bool TextToBool(const std::string& s);  // True only for "yes" in any case
// 33 to 127 as the character itself, anything else as "#" and its decimal code.
std::string CharText(uint8_t c);
// "#" and a number 0 to 255 gives that character (anything else after "#" gives 0); a lone "#" or
// any other text its first character; the empty text 0.
uint8_t TextToChar(const std::string& s);

// The line rate of a rate value; brCustom has none (0).
int32_t BaudRateNumber(TBaudRate v);
