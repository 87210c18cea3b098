/*
 * Stores the settings groups of a serial port and tells the owning port when a value changes.
 * Timeouts, queue sizes and line values each call the matching Apply method of the owner; a group
 * without an owner just stores. The Assign methods copy values only, leaving the owner link alone
 * and the applying to the caller.
 */
#include "transport/SerialSettings.h"

#include "transport/SerialPort.h"

void TSerialSettings::ApplyLine()
{
    if (FOwner)
        FOwner->ApplyLineSettings();
}

void TSerialTimeouts::Set(int32_t& field, int32_t v)
{
    if (field == v)
        return;
    field = v;
    if (Owner())
        Owner()->ApplyTimeoutSettings();
}

void TSerialTimeouts::Assign(const TSerialTimeouts& source)
{
    FReadInterval = source.FReadInterval;
    FReadTotalMultiplier = source.FReadTotalMultiplier;
    FReadTotalConstant = source.FReadTotalConstant;
    FWriteTotalMultiplier = source.FWriteTotalMultiplier;
    FWriteTotalConstant = source.FWriteTotalConstant;
}

TFlowControl TSerialFlowControl::FlowControl() const
{
    const bool xonXoff = FXonXoffIn || FXonXoffOut;
    // Each preset must match exactly, or the answer is fcCustom: with RTS disabled, no CTS flow
    // and XON/XOFF on for input only, neither fcSoftware nor fcNone fits. DTR and DSR settings
    // play no part.
    if (FControlRTS == rtsHandshake && FOutCTSFlow && !xonXoff)
        return fcHardware;
    if (FControlRTS == rtsDisable && !FOutCTSFlow && FXonXoffIn && FXonXoffOut)
        return fcSoftware;
    if (FControlRTS == rtsDisable && !FOutCTSFlow && !xonXoff)
        return fcNone;
    return fcCustom;
}

void TSerialFlowControl::SetFlowControl(TFlowControl v)
{
    // The fields are written directly, not through their setters, so the port never sees a
    // half-set combination and is asked once at the end. fcCustom keeps the present values.
    if (v != fcCustom) {
        FControlRTS = rtsDisable;
        FOutCTSFlow = false;
        FXonXoffIn = false;
        FXonXoffOut = false;
        if (v == fcHardware) {
            FControlRTS = rtsHandshake;
            FOutCTSFlow = true;
        } else if (v == fcSoftware) {
            FXonXoffIn = true;
            FXonXoffOut = true;
        }
    }
    ApplyLine();
}

void TSerialFlowControl::Assign(const TSerialFlowControl& source)
{
    FOutCTSFlow = source.FOutCTSFlow;
    FOutDSRFlow = source.FOutDSRFlow;
    FControlDTR = source.FControlDTR;
    FControlRTS = source.FControlRTS;
    FXonXoffOut = source.FXonXoffOut;
    FXonXoffIn = source.FXonXoffIn;
    FDSRSensitivity = source.FDSRSensitivity;
    FTxContinueOnXoff = source.FTxContinueOnXoff;
    FXonChar = source.FXonChar;
    FXoffChar = source.FXoffChar;
}

void TSerialParity::Assign(const TSerialParity& source)
{
    FBits = source.FBits;
    FCheck = source.FCheck;
    FReplace = source.FReplace;
    FReplaceChar = source.FReplaceChar;
}

void TSerialBuffer::Set(int32_t& field, int32_t v)
{
    if (field == v)
        return;
    // 1025 is stored as 1024 and 1 as 0; zero and negative sizes are stored as given.
    field = v > 0 && v % 2 ? v - 1 : v;
    if (Owner())
        Owner()->ApplyQueueSizes();
}

void TSerialBuffer::Assign(const TSerialBuffer& source)
{
    FInputSize = source.FInputSize;
    FOutputSize = source.FOutputSize;
}
