#pragma once
// The processor at the far end of the link, as the tests need it: it takes the link key from the
// handshake, unscrambles and checks what it receives, keeps a parameter image, fourteen names, ten
// presets and a preset memory, and answers every request as the processor must. It can be told to
// misbehave.
//
// This is the byte-stream side only: USB output reports and serial bytes go in, timed replies come
// out (TakeDue). Adapters attach it to the link's transport seams, to a pty or to a fake HID node.
// It decodes frames with its own code and constants on purpose: it is the program's peer, not a copy.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class SimVia { Usb, Serial };

// A request as the simulator understood it (unscrambled).
struct SimRequest {
    SimVia Via = SimVia::Usb;
    bool Handshake = false;
    uint8_t Command = 0;
    uint16_t SubAddress = 0;
    uint16_t Value = 0;
    std::vector<uint8_t> Frame;  // the whole frame, unscrambled
};

// Bytes on their way to the program: a whole input report (USB, report id first) or a piece of the
// serial stream. Due is the clock time at which they arrive.
struct SimOutput {
    int64_t Due = 0;
    SimVia Via = SimVia::Usb;
    std::vector<uint8_t> Bytes;
};

// Ways to misbehave. Counters apply to the next n replies (or requests) and count down.
struct SimFaults {
    bool Silent = false;            // answer nothing at all
    int DropReplies = 0;            // the next n replies are lost
    int DelayReplies = 0;           // the next n replies come DelayMs late
    int DelayMs = 0;
    int CorruptReplies = 0;         // the next n replies carry a wrong checksum
    int RefuseRequests = 0;         // the next n requests are answered with status 0x06
    int ClaimOtherModel = 0;        // the next n requests are answered with status 0x0f
    std::string Garbage;            // bytes sent before every serial reply
    std::vector<int> SerialPieces;  // serial replies go out in pieces of these sizes, cycled
    int ReplyAddress = -1;          // address byte of replies; -1: the simulator's own
};

class ProcessorSim {
public:
    static constexpr int Rows = 16;
    static constexpr int Slots = 128;
    static constexpr int NameCount = 14;
    static constexpr int PresetCount = 10;
    static constexpr int MemorySize = 0x10000;
    static constexpr int InputReportLength = 65;  // report id + 64 bytes

    using Image = std::array<std::array<uint16_t, Slots>, Rows>;

    ProcessorSim();

    // --- settings
    uint8_t Address = 0xC7;        // the address byte it answers to (device number 1)
    int ReplyLatencyMs = 0;        // every reply comes this much after its request
    int WaitedRequestMs = 1000;    // store, load and restore are acknowledged this much later;
                                   // meanwhile other requests go unanswered
    std::array<uint8_t, 12> Levels{};  // level bytes of every level report
    SimFaults Faults;
    std::function<int64_t()> Clock;  // milliseconds; without one, time stands at 0

    // --- what it holds
    Image Params{};
    std::array<std::string, NameCount> Names;  // 16 characters each
    std::array<Image, PresetCount> Presets{};
    std::vector<uint8_t> Memory;               // preset memory, MemorySize + one piece
    uint32_t Password = 0;
    bool HasKey = false;
    std::array<uint8_t, 6> Key{};

    // --- what it saw
    std::vector<SimRequest> Received;  // every request it understood, in order
    int Rejected = 0;                  // frames dropped: bad checksum, length, key or address

    // The parameter image it holds after a factory restore (and at start).
    static Image FactoryParams();

    // --- byte side
    void ReceiveReport(const uint8_t* report, size_t size);
    void ReceiveSerial(const std::string& bytes);
    // Removes and returns, in time order, every output due at or before the clock's time.
    std::vector<SimOutput> TakeDue();
    // When the next output is due (-1 when none is waiting).
    int64_t NextDue() const;
    bool HasPending() const { return !pending_.empty(); }

private:
    int64_t Now() const { return Clock ? Clock() : 0; }
    void HandleUsbFrame(std::vector<uint8_t> frame);
    void HandleUsbHandshake(const uint8_t* report, size_t size);
    void HandleSerialFrame(std::vector<uint8_t> frame);
    void Handle(const SimRequest& request);
    void HandleWrite(const SimRequest& request);
    void HandleRead(const SimRequest& request);
    std::vector<uint8_t> Reply(uint8_t command, uint8_t sub, uint16_t value, const std::vector<uint8_t>& payload,
                               int length = 27) const;
    std::vector<uint8_t> LevelReport(uint8_t command) const;
    std::vector<uint8_t> Status(uint8_t command, uint8_t code) const;
    void Send(const SimRequest& request, std::vector<uint8_t> reply, int extraDelayMs = 0);
    void Queue(int64_t due, SimVia via, std::vector<uint8_t> bytes);

    int64_t busyUntil_ = 0;
    std::string serialInput_;
    size_t pieceIndex_ = 0;
    std::vector<SimOutput> pending_;  // kept in due order, ties in the order queued
};
