#pragma once
// The serial port's settings groups. Each changed value asks the owning port, when there is one, to
// re-apply its group (which it does only while open). Assign copies every value of the group.
#include "transport/SerialTypes.h"

#include <cstdint>

class TCustomSerialPort;

// Base of the four groups: the back-reference to the owning port (none when free-standing).
class TSerialSettings {
public:
    TCustomSerialPort* Owner() const { return FOwner; }
    void SetOwner(TCustomSerialPort* owner) { FOwner = owner; }

protected:
    // Stores a changed handshake or parity value and has the owner re-apply the line settings.
    template <typename T>
    void SetLineValue(T& field, T v)
    {
        if (field == v)
            return;
        field = v;
        ApplyLine();
    }
    void ApplyLine();

private:
    TCustomSerialPort* FOwner = nullptr;
};

// Milliseconds; -1 is passed to the driver with all 32 bits set.
class TSerialTimeouts : public TSerialSettings {
public:
    int32_t ReadInterval() const { return FReadInterval; }
    int32_t ReadTotalMultiplier() const { return FReadTotalMultiplier; }
    int32_t ReadTotalConstant() const { return FReadTotalConstant; }
    int32_t WriteTotalMultiplier() const { return FWriteTotalMultiplier; }
    int32_t WriteTotalConstant() const { return FWriteTotalConstant; }
    void SetReadInterval(int32_t v) { Set(FReadInterval, v); }
    void SetReadTotalMultiplier(int32_t v) { Set(FReadTotalMultiplier, v); }
    void SetReadTotalConstant(int32_t v) { Set(FReadTotalConstant, v); }
    void SetWriteTotalMultiplier(int32_t v) { Set(FWriteTotalMultiplier, v); }
    void SetWriteTotalConstant(int32_t v) { Set(FWriteTotalConstant, v); }
    void Assign(const TSerialTimeouts& source);

private:
    void Set(int32_t& field, int32_t v);
    int32_t FReadInterval = -1;
    int32_t FReadTotalMultiplier = 0;
    int32_t FReadTotalConstant = 0;
    int32_t FWriteTotalMultiplier = 100;
    int32_t FWriteTotalConstant = 1000;
};

class TSerialFlowControl : public TSerialSettings {
public:
    // Derived from the handshake values; writing it sets them (every value but fcCustom starts from
    // no handshake) and always re-applies.
    TFlowControl FlowControl() const;
    void SetFlowControl(TFlowControl v);

    bool OutCTSFlow() const { return FOutCTSFlow; }
    bool OutDSRFlow() const { return FOutDSRFlow; }
    TDTRFlowControl ControlDTR() const { return FControlDTR; }
    TRTSFlowControl ControlRTS() const { return FControlRTS; }
    bool XonXoffOut() const { return FXonXoffOut; }
    bool XonXoffIn() const { return FXonXoffIn; }
    bool DSRSensitivity() const { return FDSRSensitivity; }
    bool TxContinueOnXoff() const { return FTxContinueOnXoff; }
    uint8_t XonChar() const { return FXonChar; }
    uint8_t XoffChar() const { return FXoffChar; }
    void SetOutCTSFlow(bool v) { SetLineValue(FOutCTSFlow, v); }
    void SetOutDSRFlow(bool v) { SetLineValue(FOutDSRFlow, v); }
    void SetControlDTR(TDTRFlowControl v) { SetLineValue(FControlDTR, v); }
    void SetControlRTS(TRTSFlowControl v) { SetLineValue(FControlRTS, v); }
    void SetXonXoffOut(bool v) { SetLineValue(FXonXoffOut, v); }
    void SetXonXoffIn(bool v) { SetLineValue(FXonXoffIn, v); }
    void SetDSRSensitivity(bool v) { SetLineValue(FDSRSensitivity, v); }
    void SetTxContinueOnXoff(bool v) { SetLineValue(FTxContinueOnXoff, v); }
    void SetXonChar(uint8_t v) { SetLineValue(FXonChar, v); }
    void SetXoffChar(uint8_t v) { SetLineValue(FXoffChar, v); }
    void Assign(const TSerialFlowControl& source);

private:
    bool FOutCTSFlow = false;
    bool FOutDSRFlow = false;
    TDTRFlowControl FControlDTR = dtrDisable;
    TRTSFlowControl FControlRTS = rtsDisable;
    bool FXonXoffOut = false;
    bool FXonXoffIn = false;
    bool FDSRSensitivity = false;
    bool FTxContinueOnXoff = false;
    uint8_t FXonChar = 17;
    uint8_t FXoffChar = 19;
};

class TSerialParity : public TSerialSettings {
public:
    TParityBits Bits() const { return FBits; }
    bool Check() const { return FCheck; }
    bool Replace() const { return FReplace; }
    uint8_t ReplaceChar() const { return FReplaceChar; }
    void SetBits(TParityBits v) { SetLineValue(FBits, v); }
    void SetCheck(bool v) { SetLineValue(FCheck, v); }
    void SetReplace(bool v) { SetLineValue(FReplace, v); }
    void SetReplaceChar(uint8_t v) { SetLineValue(FReplaceChar, v); }
    void Assign(const TSerialParity& source);

private:
    TParityBits FBits = prNone;
    bool FCheck = false;
    bool FReplace = false;
    uint8_t FReplaceChar = 0;
};

// Driver queue sizes in bytes; a positive odd size is lowered to the even one below.
class TSerialBuffer : public TSerialSettings {
public:
    int32_t InputSize() const { return FInputSize; }
    int32_t OutputSize() const { return FOutputSize; }
    void SetInputSize(int32_t v) { Set(FInputSize, v); }
    void SetOutputSize(int32_t v) { Set(FOutputSize, v); }
    void Assign(const TSerialBuffer& source);

private:
    void Set(int32_t& field, int32_t v);
    int32_t FInputSize = 1024;
    int32_t FOutputSize = 1024;
};
