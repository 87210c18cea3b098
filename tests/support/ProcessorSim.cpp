/*
 * Plays the processor's end of the link: ReceiveReport and ReceiveSerial unscramble and check
 * incoming frames and turn them into a SimRequest. Both routes meet in Handle, which records the
 * request, applies the request faults and reads or changes the held image, names and memory.
 * Answers pass through Send, which applies the reply faults, and wait in pending_ until TakeDue
 * collects them. A handshake must come first, since it sets the key that other frames are
 * unscrambled with. Time comes only from Now(), so delays and busy periods end when the clock
 * moves.
 */
#include "tests/support/ProcessorSim.h"

#include <algorithm>

namespace {

// The protocol as the processor sees it.
constexpr uint8_t kLeadFrame = 0x01, kLeadHandshake = 0x02, kLeadLong = 0x03, kLeadReply = 0x05;
constexpr uint8_t kWrite = 0xa7, kRead = 0xa0, kSerialHandshake = 0xa9;
constexpr uint8_t kName = 0x36, kLock = 0x37, kParamsWrite = 0x38, kParamsRead = 0x39, kSystem = 0x3a,
                  kImageWrite = 0x3b, kImageRead = 0x3c, kStatus = 0xff;
constexpr uint8_t kHandshakeCode = 0x11, kDisconnect = 0xaa, kSaveAndDisconnect = 0xab;
constexpr uint8_t kLevelReport = 0x02, kAckError = 0x06, kPasswordChanged = 0x0c, kModelMismatch = 0x0f;
constexpr uint8_t kBrand = 17;
// Writing one of these slots in row 0 also starts an action; the restore needs exactly this value
// as well.
constexpr int kStoreSlot = 13, kLoadSlot = 14, kRestoreSlot = 32, kRestoreValue = 85;
// An image frame of length 38 is 41 bytes: 8 header bytes, one piece and the checksum.
constexpr int kPiece = 32;

bool SumIsZero(const std::vector<uint8_t>& frame, size_t count)
{
    unsigned sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += frame[i];
    return (sum & 0xff) == 0;
}

// Gives the byte that brings the sum to a multiple of 256, as SumIsZero expects: a sum of 0x1d2
// gives 0x2e, and together they make 0x200.
uint8_t Checksum(const std::vector<uint8_t>& frame, size_t count)
{
    unsigned sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += frame[i];
    return static_cast<uint8_t>(0u - sum);
}

// Names travel as exactly 16 bytes, so a longer name is cut and a shorter one filled with spaces.
std::string Padded(std::string name)
{
    name.resize(16, ' ');
    return name;
}

} // namespace

ProcessorSim::ProcessorSim()
    : Params(FactoryParams()), Memory(MemorySize + kPiece)
{
    for (int i = 0; i < PresetCount; ++i) {
        Names[i] = Padded("Preset " + std::to_string(i + 1));
        Presets[i] = Params;
        Presets[i][1][5] = static_cast<uint16_t>(300 + i);  // each preset differs in input A's gain
    }
    for (int p = 0; p < 4; ++p)
        Names[10 + p] = " Out-" + std::to_string(2 * p + 1) + "   Out-" + std::to_string(2 * p + 2) + "  ";
    // The step of 7 is odd, so 256 neighbouring bytes all differ and a piece read from a slightly
    // wrong offset shows.
    for (size_t i = 0; i < Memory.size(); ++i)
        Memory[i] = static_cast<uint8_t>(i * 7 + 3);
    for (int i = 0; i < 12; ++i)
        Levels[i] = static_cast<uint8_t>(60 + 3 * i);
}

ProcessorSim::Image ProcessorSim::FactoryParams()
{
    Image image{};
    for (int row = 0; row <= 12; ++row)
        for (int slot = 0; slot < 70; ++slot)
            image[row][slot] = static_cast<uint16_t>(row * 100 + slot);  // distinct, so misplaced values show
    image[0][2] = 1234;
    image[0][3] = 5678;
    image[0][4] = 0x0102;
    image[0][6] = 0x0003;
    image[0][11] = 768;  // preset size: blocks of 7 pages
    image[0][13] = 0;
    image[0][15] = 3;
    image[0][34] = 0;
    image[0][40] = 0;
    // Each of the nine bands takes 5 slots from slot 24 on; the last one sets slots 64 and 65. The
    // second value runs from 5 to 325.
    for (int row = 1; row <= 12; ++row)
        for (int band = 0; band < 9; ++band) {
            image[row][24 + 5 * band] = 0;
            image[row][25 + 5 * band] = static_cast<uint16_t>(40 * band + 5);
        }
    return image;
}

// ---- input

void ProcessorSim::ReceiveReport(const uint8_t* report, size_t size)
{
    if (size < 1)
        return;
    if (report[0] == kLeadHandshake) {
        HandleUsbHandshake(report, size);
        return;
    }
    // The key covers bytes 2 to 7, so a shorter report cannot be unscrambled.
    if ((report[0] != kLeadFrame && report[0] != kLeadLong) || size < 8 || !HasKey) {
        ++Rejected;
        return;
    }
    std::vector<uint8_t> frame(report, report + size);
    for (int i = 0; i < 6; ++i)
        frame[2 + i] ^= Key[i];
    HandleUsbFrame(std::move(frame));
}

void ProcessorSim::HandleUsbHandshake(const uint8_t* report, size_t size)
{
    bool valid = size >= 16 && report[1] == 0x01 && report[2] == Address && report[3] == kBrand;
    // The key is sent twice, the second time masked: key byte 0x10 at position 2 must come again
    // as 0x10 ^ 0xE9 ^ 2 = 0xFB.
    for (int i = 0; valid && i < 6; ++i)
        valid = report[10 + i] == (report[4 + i] ^ 0xE9 ^ i);
    if (!valid) {
        ++Rejected;
        return;
    }
    // A later valid handshake simply replaces the key; a rejected one leaves the old key in force.
    std::copy(report + 4, report + 10, Key.begin());
    HasKey = true;
    SimRequest request;
    request.Via = SimVia::Usb;
    request.Handshake = true;
    request.Frame.assign(report, report + 16);
    Handle(request);
}

void ProcessorSim::HandleUsbFrame(std::vector<uint8_t> frame)
{
    const size_t length = frame[2];
    const bool lengthFits = frame[0] == kLeadLong ? length == 38 : length == 27;
    // The length byte counts what follows it, checksum included, so the frame ends at length + 3.
    // The sum stops there because the rest of the report is padding.
    if (!lengthFits || frame.size() < length + 3 || !SumIsZero(frame, length + 3) || frame[1] != Address) {
        ++Rejected;
        return;
    }
    frame.resize(length + 3);
    SimRequest request;
    request.Via = SimVia::Usb;
    request.Command = frame[3];
    request.SubAddress = static_cast<uint16_t>(frame[4] << 8 | frame[5]);
    request.Value = static_cast<uint16_t>(frame[6] << 8 | frame[7]);
    request.Frame = std::move(frame);
    Handle(request);
}

void ProcessorSim::ReceiveSerial(const std::string& bytes)
{
    // Input may stop anywhere in a frame, so an unfinished one stays in serialInput_ until later
    // calls complete it.
    serialInput_ += bytes;
    for (;;) {
        const size_t lead = serialInput_.find(static_cast<char>(kLeadFrame));
        if (lead == std::string::npos) {
            serialInput_.clear();
            return;
        }
        serialInput_.erase(0, lead);
        if (serialInput_.size() < 3)
            return;
        const size_t length = static_cast<uint8_t>(serialInput_[2]);
        if (length != 8 && length != 27 && length != 38) {
            // Only the lead byte is dropped, since a real frame may start right behind it: in 01
            // 01 C7 1B the first 01 would give length C7, the second gives 1B, which is 27.
            serialInput_.erase(0, 1);
            ++Rejected;
            continue;
        }
        if (serialInput_.size() < length + 3)
            return;
        std::vector<uint8_t> frame(serialInput_.begin(), serialInput_.begin() + static_cast<long>(length + 3));
        serialInput_.erase(0, length + 3);
        HandleSerialFrame(std::move(frame));
    }
}

void ProcessorSim::HandleSerialFrame(std::vector<uint8_t> frame)
{
    const size_t length = frame[2];
    const bool handshake = frame[3] == kSerialHandshake;
    if (!handshake) {
        if (!HasKey) {
            ++Rejected;
            return;
        }
        // On the serial line the length and command stay readable and the key covers bytes 4 to 9,
        // so frames can be cut out and handshakes recognised before a key is known.
        for (int i = 0; i < 6; ++i)
            frame[4 + i] ^= Key[i];
    }
    if (!SumIsZero(frame, length + 3) || frame[1] != Address || (handshake && frame[8] != kBrand)) {
        ++Rejected;
        return;
    }
    if (handshake) {
        std::copy(frame.begin() + 9, frame.begin() + 15, Key.begin());
        HasKey = true;
    }
    SimRequest request;
    request.Via = SimVia::Serial;
    request.Handshake = handshake;
    request.Command = frame[3];
    request.SubAddress = static_cast<uint16_t>(frame[4] << 8 | frame[5]);
    request.Value = static_cast<uint16_t>(frame[6] << 8 | frame[7]);
    request.Frame = std::move(frame);
    Handle(request);
}

// ---- requests

void ProcessorSim::Handle(const SimRequest& request)
{
    // Recorded before the busy check and the faults, so a request that gets no answer, or a
    // refusal, still appears in Received.
    Received.push_back(request);
    if (Now() < busyUntil_)
        return;  // still storing, loading or restoring: no answer
    // Status replies repeat the command; a handshake, or anything else that is not a read, is
    // answered as a write.
    const uint8_t command = request.Command == kRead ? kRead : kWrite;
    // A refused request is not carried out, and one request uses up only one of the two counters.
    // The key of a refused handshake has already been taken.
    if (Faults.RefuseRequests > 0) {
        --Faults.RefuseRequests;
        Send(request, Status(command, kAckError));
    } else if (Faults.ClaimOtherModel > 0) {
        --Faults.ClaimOtherModel;
        Send(request, Status(command, kModelMismatch));
    } else if (request.Handshake) {
        Send(request, LevelReport(kWrite));
    } else if (request.Command == kRead) {
        HandleRead(request);
    } else if (request.Command == kWrite) {
        HandleWrite(request);
    }
}

void ProcessorSim::HandleRead(const SimRequest& request)
{
    switch (request.SubAddress) {
    case kParamsRead: {
        // The value holds the row and the first slot: 0x0118 asks for row 1, slots 24 to 33.
        // Places outside the image read as 0, so the reply always has ten words.
        const int row = request.Value >> 8, first = request.Value & 0xff;
        std::vector<uint8_t> words;
        for (int k = 0; k < 10; ++k) {
            const int slot = first + k;
            const uint16_t value = row < Rows && slot < Slots ? Params[row][slot] : 0;
            words.push_back(static_cast<uint8_t>(value >> 8));
            words.push_back(static_cast<uint8_t>(value));
        }
        Send(request, Reply(kRead, kParamsRead, request.Value, words));
        break;
    }
    case kName: {
        const int index = request.Value & 0xff;
        const std::string name = index < NameCount ? Padded(Names[index]) : std::string(16, ' ');
        Send(request, Reply(kRead, kName, request.Value, std::vector<uint8_t>(name.begin(), name.end())));
        break;
    }
    case kImageRead: {
        // The extra piece at the end of Memory keeps this in range for any 16-bit value: 0xffff +
        // 32 is still below MemorySize + 32.
        const auto from = Memory.begin() + request.Value;
        Send(request, Reply(kRead, kImageRead, request.Value, std::vector<uint8_t>(from, from + kPiece), 38));
        break;
    }
    default:
        break;
    }
}

void ProcessorSim::HandleWrite(const SimRequest& request)
{
    const auto& f = request.Frame;
    const size_t length = f[2];
    switch (request.SubAddress) {
    case kSystem: {
        const int code = request.Value & 0xff;
        // These three codes get no answer; every other code is acknowledged.
        if (code != kDisconnect && code != kSaveAndDisconnect && code != kHandshakeCode)
            Send(request, LevelReport(kWrite));
        return;
    }
    case kParamsWrite: {
        const int row = f[6], first = f[7];
        // The bound keeps the last word clear of the checksum at index length + 2: length 27 has
        // room for all ten words, length 8 for one. Words past the last slot are dropped, the
        // others kept.
        for (int k = 0; k < 10 && 9 + 2 * static_cast<size_t>(k) < length + 2; ++k)
            if (row < Rows && first + k < Slots)
                Params[row][first + k] = static_cast<uint16_t>(f[8 + 2 * k] << 8 | f[9 + 2 * k]);
        Send(request, LevelReport(kWrite));
        return;
    }
    case kName: {
        const int index = request.Value & 0xff;
        // The name fills bytes 8 to 23, which length 22 just covers ahead of the checksum. A
        // shorter frame changes nothing but is acknowledged.
        if (index < NameCount && length >= 22)
            Names[index] = std::string(f.begin() + 8, f.begin() + 24);
        Send(request, LevelReport(kWrite));
        return;
    }
    case kLock:
        if (length < 10)
            break;
        Password = static_cast<uint32_t>(f[8] * 10000 + f[9] * 100 + f[11]);
        // The image shows the password in two slots, the last two digits apart: 123456 becomes
        // 1234 and 56.
        Params[0][35] = static_cast<uint16_t>(Password / 100);
        Params[0][36] = static_cast<uint16_t>(Password % 100);
        Send(request, Status(kWrite, kPasswordChanged));
        return;
    case kImageWrite:
        if (length == 38)
            std::copy(f.begin() + 8, f.begin() + 8 + kPiece, Memory.begin() + request.Value);
        Send(request, LevelReport(kWrite));
        return;
    default:
        break;
    }
    // A single parameter: the sub-address is its code.
    const int row = request.SubAddress >> 8, slot = request.SubAddress & 0xff;
    if (row >= Rows || slot >= Slots) {
        Send(request, LevelReport(kWrite));
        return;
    }
    // Written before the actions below, so a stored preset also holds its own number in the store
    // slot.
    Params[row][slot] = request.Value;
    int delay = 0;
    if (row == 0 && slot == kStoreSlot && request.Value < PresetCount) {
        if (length >= 22)
            Names[request.Value] = std::string(f.begin() + 8, f.begin() + 24);
        Presets[request.Value] = Params;
        delay = WaitedRequestMs;
    } else if (row == 0 && slot == kLoadSlot && request.Value < PresetCount) {
        Params = Presets[request.Value];
        // The load has just replaced the whole image, so the number of the loaded preset must be
        // put back.
        Params[0][kLoadSlot] = request.Value;
        delay = WaitedRequestMs;
    } else if (row == 0 && slot == kRestoreSlot && request.Value == kRestoreValue) {
        Params = FactoryParams();
        delay = WaitedRequestMs;
    }
    // Requests before this time are recorded but neither carried out nor answered; one that comes
    // exactly at it is served again.
    if (delay > 0)
        busyUntil_ = Now() + delay;
    Send(request, LevelReport(kWrite), delay);
}

// ---- replies

std::vector<uint8_t> ProcessorSim::Reply(uint8_t command, uint8_t sub, uint16_t value,
                                         const std::vector<uint8_t>& payload, int length) const
{
    std::vector<uint8_t> frame(static_cast<size_t>(length + 3), 0);
    frame[0] = kLeadReply;
    frame[1] = Address;
    frame[2] = static_cast<uint8_t>(length);
    frame[3] = command;
    frame[4] = 0;
    frame[5] = sub;
    frame[6] = static_cast<uint8_t>(value >> 8);
    frame[7] = static_cast<uint8_t>(value);
    std::copy_n(payload.begin(), std::min<size_t>(payload.size(), frame.size() - 9), frame.begin() + 8);
    frame.back() = Checksum(frame, frame.size() - 1);
    return frame;
}

std::vector<uint8_t> ProcessorSim::LevelReport(uint8_t command) const
{
    return Reply(command, kStatus, kLevelReport, std::vector<uint8_t>(Levels.begin(), Levels.end()));
}

std::vector<uint8_t> ProcessorSim::Status(uint8_t command, uint8_t code) const
{
    return Reply(command, kStatus, code, {});
}

void ProcessorSim::Send(const SimRequest& request, std::vector<uint8_t> reply, int extraDelayMs)
{
    // The order of the faults matters: a silent simulator uses up no counters, and a dropped reply
    // leaves those for corrupt and delayed replies alone.
    if (Faults.Silent)
        return;
    if (Faults.DropReplies > 0) {
        --Faults.DropReplies;
        return;
    }
    if (Faults.ReplyAddress >= 0)
        reply[1] = static_cast<uint8_t>(Faults.ReplyAddress);
    // Computed anew after the address change, so a reply with a foreign address is wrong in that
    // alone. Corruption must follow, or this would undo it.
    reply.back() = Checksum(reply, reply.size() - 1);
    if (Faults.CorruptReplies > 0) {
        --Faults.CorruptReplies;
        reply.back() = static_cast<uint8_t>(reply.back() + 1);
    }
    int64_t due = Now() + ReplyLatencyMs + extraDelayMs;
    if (Faults.DelayReplies > 0) {
        --Faults.DelayReplies;
        due += Faults.DelayMs;
    }
    if (request.Via == SimVia::Usb) {
        // Padding comes last because until here the final byte is taken to be the checksum.
        reply.resize(std::max<size_t>(reply.size(), InputReportLength), 0);
        Queue(due, SimVia::Usb, std::move(reply));
        return;
    }
    std::vector<uint8_t> stream(Faults.Garbage.begin(), Faults.Garbage.end());
    stream.insert(stream.end(), reply.begin(), reply.end());
    if (Faults.SerialPieces.empty()) {
        Queue(due, SimVia::Serial, std::move(stream));
        return;
    }
    // All pieces share one due time and rely on Queue to keep their order. The position in the
    // list carries over to the next reply: with sizes 4 and 10, a 30-byte stream goes out as 4,
    // 10, 4, 10, 2 and the next one starts with 10. A size below 1 counts as 1, so the loop always
    // moves on.
    for (size_t at = 0; at < stream.size();) {
        const size_t piece = static_cast<size_t>(std::max(1, Faults.SerialPieces[pieceIndex_++ % Faults.SerialPieces.size()]));
        const size_t end = std::min(stream.size(), at + piece);
        Queue(due, SimVia::Serial, std::vector<uint8_t>(stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(end)));
        at = end;
    }
}

void ProcessorSim::Queue(int64_t due, SimVia via, std::vector<uint8_t> bytes)
{
    // Inserting behind equal times keeps the order of queueing, while a delayed reply can be
    // overtaken by a later one that is due sooner.
    const auto at = std::upper_bound(pending_.begin(), pending_.end(), due,
                                     [](int64_t d, const SimOutput& o) { return d < o.Due; });
    pending_.insert(at, SimOutput{due, via, std::move(bytes)});
}

std::vector<SimOutput> ProcessorSim::TakeDue()
{
    const int64_t now = Now();
    // pending_ is sorted by due time, so everything before the first later entry is due now.
    const auto end = std::find_if(pending_.begin(), pending_.end(), [&](const SimOutput& o) { return o.Due > now; });
    std::vector<SimOutput> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(end));
    pending_.erase(pending_.begin(), end);
    return due;
}

int64_t ProcessorSim::NextDue() const { return pending_.empty() ? -1 : pending_.front().Due; }
