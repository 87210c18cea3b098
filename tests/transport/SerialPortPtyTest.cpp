// The serial port component over pseudo-terminals, with its real event thread.
#include "platform/serial/CustomBaud.h"
#include "tests/support/PtyPair.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SerialServe.h"
#include "transport/SerialPort.h"

#include <gtest/gtest.h>

#include <termios.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time cannot disturb the limits. The result is
// cut to whole milliseconds.
int ElapsedMs(Clock::time_point since)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// Waits without serving hand-overs (inside a handler, where serving would run the next batch).
bool WaitUntil(const std::function<bool()>& done)
{
    // HangMs limits how long a broken test may hang; it is not an expected duration. The condition
    // is tested before the deadline, so one that holds at once succeeds.
    const auto until = Clock::now() + std::chrono::milliseconds(HangMs);
    while (!done()) {
        if (Clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string AllBytes()
{
    std::string all;
    // The counter is an int because an eight-bit char could not reach 256 and the loop would not
    // end.
    for (int c = 0; c < 256; ++c)
        all += char(c);
    return all;
}

// The communication window's settings.
void CommWindowSettings(TSerialPort& port)
{
    port.SetBaudRate(br115200);
    // TxEmpty is left out here. Tests that use AfterEarlierEvents therefore set AllSerialEvents
    // before they open the port.
    port.SetEvents(AllSerialEvents & ~EventSet(evTxEmpty));
    port.FlowControl().SetControlDTR(dtrEnable);
    port.FlowControl().SetControlRTS(rtsEnable);
    port.Timeouts().SetReadTotalMultiplier(100);
    port.Timeouts().SetReadTotalConstant(1000);
}

// Gives a test a closed port with the communication window's settings, named after the slave side
// of a pty. The test plays the far end through pty's master side, and component events reach it
// while it serves hand-overs.
class SerialPtyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::SetWindowThread();
        ResetSerialUnit();
        CommWindowSettings(port);
        port.SetPort(pty.SlavePath());
    }
    void TearDown() override { ResetSerialUnit(); }

    // Records the open and close events as one text.
    void RecordEvents()
    {
        // Both helpers return handlers that copy this and the pointer to the literal, so these
        // stay usable after RecordEvents has returned.
        auto note = [this](const char* what) { return [this, what](ui::TObject*) { log += what; }; };
        auto line = [this](const char* what) {
            return [this, what](ui::TObject*, bool on) { log += std::string(what) + (on ? "1 " : "0 "); };
        };
        port.OnBeforeOpen = note("BeforeOpen ");
        port.OnAfterOpen = note("AfterOpen ");
        port.OnBeforeClose = note("BeforeClose ");
        port.OnAfterClose = note("AfterClose ");
        port.OnCTSChange = line("CTS");
        port.OnDSRChange = line("DSR");
        port.OnRLSDChange = line("RLSD");
    }

    // Returns once the event thread has handed over every event of what came before: a byte
    // written now is reported gone in the batch of those events or after it. The port must watch
    // evTxEmpty, and what came from the far end must be in the port already.
    void AfterEarlierEvents()
    {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the
        // failure recorded.
        ASSERT_TRUE(port.Events() & EventSet(evTxEmpty));
        int empties = 0;
        // The test's own handler is set aside while the marker byte is under way, so that byte
        // does not count as one of the test's events.
        const ui::TNotifyEvent kept = port.OnTxEmpty;
        port.OnTxEmpty = [&](ui::TObject*) { ++empties; };
        // The marker stays unread at the far end; a test that reads from pty after this call would
        // find it there.
        port.WriteString("!");
        ASSERT_TRUE(ServeWhile([&] { return empties > 0; }));
        port.OnTxEmpty = kept;
    }

    termios Line()
    {
        termios t{};
        tcgetattr(pty.Master(), &t);  // a master reads its slave's settings
        return t;
    }

    // Declared before port and so destroyed after it: the port still has its far end while it
    // closes.
    PtyPair pty;
    std::string log;
    TSerialPort port;  // last: its destructor closes and may still report
};

TEST_F(SerialPtyTest, OpenAndCloseEventsInOrder)
{
    PtyPair other;
    RecordEvents();
    // A pseudo-terminal has no modem lines, so the three line reports show 0. On closing they come
    // before BeforeClose, not after it.
    const std::string opened = "BeforeOpen AfterOpen CTS0 DSR0 RLSD0 ";
    const std::string closed = "CTS0 DSR0 RLSD0 BeforeClose AfterClose ";
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string events;
        bool connected;
    };
    // The steps build on one another. A new name on an open port closes and opens it again, giving
    // both event texts in a row; the same name does nothing; a new name on a closed port is stored
    // without an event.
    const Step steps[] = {
        {"open", [&] { port.Open(); }, opened, true},
        {"open again", [&] { port.Open(); }, "", true},
        {"same name", [&] { port.SetPort(pty.SlavePath()); }, "", true},
        {"new name while open", [&] { port.SetPort(other.SlavePath()); }, closed + opened, true},
        {"close", [&] { port.Close(); }, closed, false},
        {"close again", [&] { port.Close(); }, "", false},
        {"new name while closed", [&] { port.SetPort(pty.SlavePath()); }, "", false},
        {"Connected true", [&] { port.SetConnected(true); }, opened, true},
        {"Connected false", [&] { port.SetConnected(false); }, closed, false},
    };
    for (const Step& s : steps) {
        log.clear();
        s.act();
        EXPECT_EQ(log, s.events) << s.name;
        EXPECT_EQ(port.Connected(), s.connected) << s.name;
    }
    EXPECT_EQ(port.Port(), pty.SlavePath());
}

TEST_F(SerialPtyTest, SettingsReachTheLine)
{
    // Differs from the fixture's 115200, so the speed read back shows that the later value was the
    // one applied.
    port.SetBaudRate(br57600);  // closed: stored, applied at Open
    port.Open();
    termios t = Line();
    EXPECT_EQ(cfgetospeed(&t), B57600);
    // With these flags off the line passes bytes through unchanged: no line editing, echo, signals
    // or output translation.
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u);

    struct Change {
        const char* name;
        std::function<void()> set;
        std::function<bool(const termios&)> holds;
    };
    // Changes are made on the open port and stay in force for the next ones. Software flow follows
    // hardware flow so that the check also proves CRTSCTS was switched off again.
    const Change changes[] = {
        {"115200", [&] { port.SetBaudRate(br115200); }, [](const termios& t) { return cfgetospeed(&t) == B115200; }},
        {"9600", [&] { port.SetBaudRate(br9600); }, [](const termios& t) { return cfgetospeed(&t) == B9600; }},
        {"hardware flow", [&] { port.FlowControl().SetFlowControl(fcHardware); },
         [](const termios& t) { return (t.c_cflag & CRTSCTS) && !(t.c_iflag & (IXON | IXOFF)); }},
        {"software flow", [&] { port.FlowControl().SetFlowControl(fcSoftware); },
         [](const termios& t) { return !(t.c_cflag & CRTSCTS) && (t.c_iflag & IXON) && (t.c_iflag & IXOFF); }},
        {"two stop bits", [&] { port.SetStopBits(sbTwoStopBits); }, [](const termios& t) { return t.c_cflag & CSTOPB; }},
        {"xon char", [&] { port.FlowControl().SetXonChar(0x05); }, [](const termios& t) { return t.c_cc[VSTART] == 5; }},
    };
    for (const Change& c : changes) {
        c.set();
        EXPECT_TRUE(c.holds(Line())) << c.name;
    }

    // Rates without a standard speed go through the second termios interface.
    for (auto [rate, number] : {std::pair{br14400, 14400u}, {br256000, 256000u}}) {
        port.SetBaudRate(rate);
        uint32_t baud = 0;
        ASSERT_EQ(serial::GetBaud(pty.Master(), baud), 0);
        EXPECT_EQ(baud, number);
    }
    // The number is stored first and brCustom then selects it, so the switch goes straight to
    // 31250.
    port.SetCustomBaudRate(31250);
    port.SetBaudRate(brCustom);
    uint32_t baud = 0;
    serial::GetBaud(pty.Master(), baud);
    EXPECT_EQ(baud, 31250u);
}

TEST_F(SerialPtyTest, RefusedSettingsRaiseTheirNumber)
{
    port.Open();
    try {
        port.SetDiscardNull(true);  // no such thing on this system: refused, not ignored
        FAIL();
    } catch (const ESerialPort& e) {
        EXPECT_EQ(e.ErrorNumber(), 7);
        EXPECT_EQ(e.SystemCode(), EINVAL);
        EXPECT_EQ(std::string(e.what()), "SetCommState function failed (win error code: 22)");
    }
    // Taken back so that the refused value is not part of the settings sent by the next steps.
    port.SetDiscardNull(false);

    // A pseudo-terminal keeps 8 data bits and no parity whatever it is told: the settings read back
    // differ, and that is a refusal rather than a silent success.
    port.Parity().SetCheck(true);
    struct Refusal {
        std::function<void()> set, undo;
    };
    // A refused change is undone outside the try block: returning to values the pty does keep must
    // succeed, and an exception there fails the test.
    const Refusal refusals[] = {{[&] { port.Parity().SetBits(prEven); }, [&] { port.Parity().SetBits(prNone); }},
                                {[&] { port.SetDataBits(dbSeven); }, [&] { port.SetDataBits(dbEight); }}};
    for (const Refusal& r : refusals) {
        try {
            r.set();
            ADD_FAILURE() << "not refused";
        } catch (const ESerialPort& e) {
            EXPECT_EQ(e.ErrorNumber(), 7);
        }
        r.undo();
    }
    port.Close();

    // Refused at Open: the port ends closed and can be opened again.
    port.SetStopBits(sbOne5StopBits);  // 1.5 stop bits only with 5 data bits
    try {
        port.Open();
        FAIL();
    } catch (const ESerialPort& e) {
        EXPECT_EQ(e.ErrorNumber(), 7);
    }
    EXPECT_FALSE(port.Connected());
    // Replaces the refused value while the port is closed, so the next Open sends settings the
    // line accepts.
    port.SetStopBits(sbOneStopBit);
    port.Open();
    EXPECT_TRUE(port.Connected());
}

TEST_F(SerialPtyTest, EveryByteValueBothWays)
{
    port.Open();
    // 256 + 6 = 262 bytes. The tail repeats carriage return, line feed, XON, XOFF, interrupt and
    // end-of-file, which a terminal in its usual mode would translate or swallow.
    const std::string all = AllBytes() + "\r\n\x11\x13\x03\x04";
    EXPECT_EQ(port.WriteString(all), int32_t(all.size()));
    EXPECT_EQ(pty.Read(all.size()), all);

    pty.Write(all);
    std::string got;
    EXPECT_EQ(port.ReadString(got, int32_t(all.size())), int32_t(all.size()));
    EXPECT_EQ(got, all);

    char buffer[4];
    pty.Write("wxyz");
    EXPECT_EQ(port.ReadBuffer(buffer, 4), 4);
    // The buffer has no terminating zero, so the length has to be given.
    EXPECT_EQ(std::string(buffer, 4), "wxyz");
}

TEST_F(SerialPtyTest, ReadAndWriteTimeouts)
{
    port.Open();
    // Starts with old text to show that a read of 0 bytes empties the string rather than leaving
    // it alone.
    std::string got = "old";
    EXPECT_EQ(port.WriteString(""), 0);
    EXPECT_EQ(port.ReadString(got, 0), 0);
    EXPECT_EQ(got, "");

    // Fewer bytes than asked for: after the total timeout, exactly the bytes that came.
    port.Timeouts().SetReadTotalMultiplier(0);
    // With a multiplier of 0 the total is 200 ms however many bytes are asked for. Asking for 10
    // with 3 there has to use it up; the check for 180 allows for coarse timers.
    port.Timeouts().SetReadTotalConstant(200);
    pty.Write("abc");
    auto start = Clock::now();
    EXPECT_EQ(port.ReadString(got, 10), 3);
    EXPECT_EQ(got, "abc");
    EXPECT_GE(ElapsedMs(start), 180);
    EXPECT_LT(ElapsedMs(start), HangMs);

    // Interval -1 with no totals: at once with what is there (a read that waited would wait for
    // ever, having no timeout).
    port.Timeouts().SetReadTotalConstant(0);
    EXPECT_EQ(port.ReadString(got, 10), 0);

    // Interval and multiplier -1: as soon as anything is there.
    port.Timeouts().SetReadTotalMultiplier(-1);
    // Twice HangMs, so a read that waited for the total would break the limit of HangMs checked
    // below.
    port.Timeouts().SetReadTotalConstant(2 * HangMs);
    // Writes after 50 ms, so the read starts on an empty queue and has to be woken by the arrival.
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pty.Write("de");
    });
    start = Clock::now();
    EXPECT_EQ(port.ReadString(got, 10), 2);
    late.join();
    EXPECT_EQ(got, "de");
    EXPECT_LT(ElapsedMs(start), HangMs) << "not the total timeout";

    // A write the line cannot take within its timeouts returns what went out.
    port.Timeouts().SetWriteTotalMultiplier(0);
    port.Timeouts().SetWriteTotalConstant(100);
    start = Clock::now();
    // One MiB with nobody reading at the far end: the buffers in between take a part and the write
    // then runs into its 100 ms.
    const int32_t written = port.WriteString(std::string(1 << 20, 'x'));
    EXPECT_GT(written, 0);
    EXPECT_LT(written, 1 << 20);
    EXPECT_LT(ElapsedMs(start), HangMs);
}

TEST_F(SerialPtyTest, EveryByteWrittenBeforeCloseArrives)
{
    struct Case {
        int frames;
        size_t size;
    };
    // A single short frame, many short ones (300 * 12 = 3600 bytes) and large ones (20 * 8192 =
    // 163840 bytes).
    for (const Case c : {Case{1, 12}, Case{300, 12}, Case{20, 8192}}) {
        std::string sent;
        // A frame is a run of one letter closed by a byte with its number. Frames 0 and 26 both
        // use 'a' but end in 0 and 26, so a lost or swapped frame shows up in the comparison.
        for (int i = 0; i < c.frames; ++i)
            sent += std::string(c.size - 1, char('a' + i % 26)) + char(i);
        std::string got;
        port.Open();
        // Reads while the port writes, since the largest case should not depend on how much the
        // line can hold.
        std::thread farEnd([&] { got = pty.Read(sent.size(), HangMs); });
        for (size_t at = 0; at < sent.size(); at += c.size)
            ASSERT_EQ(port.WriteString(sent.substr(at, c.size)), int32_t(c.size));
        // Follows the last write directly, so bytes still queued at that moment have to be
        // delivered by Close and not discarded.
        port.Close();
        farEnd.join();
        // The size is compared first because it says more about lost bytes than two long strings
        // do.
        EXPECT_EQ(got.size(), sent.size()) << c.frames << " frames of " << c.size;
        EXPECT_EQ(got, sent) << c.frames << " frames of " << c.size;
    }
}

TEST_F(SerialPtyTest, CloseWithAFarEndThatNeverReadsReturnsWithinItsBound)
{
    port.Timeouts().SetWriteTotalMultiplier(0);
    // Makes the write give up after 50 ms and leaves a full line behind, so Close meets output
    // that cannot drain and must stop waiting for it.
    port.Timeouts().SetWriteTotalConstant(50);
    port.Open();
    EXPECT_LT(port.WriteString(std::string(1 << 20, 'x')), 1 << 20);
    auto start = Clock::now();
    port.Close();
    EXPECT_LT(ElapsedMs(start), HangMs);
    EXPECT_FALSE(port.Connected());
}

TEST_F(SerialPtyTest, RxCharCountsOnTheWindowThread)
{
    std::vector<int32_t> counts;
    std::thread::id ranOn;
    port.OnRxChar = [&](ui::TObject*, int32_t count) {
        counts.push_back(count);
        // Compared below with the test's thread, which SetUp has made the window thread.
        ranOn = std::this_thread::get_id();
    };
    port.Open();
    pty.Write("abcde");
    ASSERT_TRUE(ServeWhile([&] { return !counts.empty(); }));
    EXPECT_EQ(counts[0], 5);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(SerialPtyTest, UnreadBytesAreNotReportedAgainUntilMoreCome)
{
    std::vector<int32_t> counts;
    port.OnRxChar = [&](ui::TObject*, int32_t count) {
        counts.push_back(count);
        std::string part;
        port.ReadString(part, 2);  // leaves the rest queued
    };
    // Adds TxEmpty, which AfterEarlierEvents needs.
    port.SetEvents(AllSerialEvents);
    port.Open();
    pty.Write("abcde");
    ASSERT_TRUE(ServeWhile([&] { return !counts.empty(); }));
    AfterEarlierEvents();
    // A level-triggered wait would report the unread bytes again and again; the kernel may add a
    // stray wake-up now and then.
    const size_t calls = counts.size();
    // One call is the rule; a second is tolerated for a stray wake-up.
    EXPECT_LE(calls, 2u);
    pty.Write("fgh");
    ASSERT_TRUE(ServeWhile([&] { return counts.size() == calls + 1; }));
    // Each earlier call read 2 of the 5 bytes and 3 more came. With one call that leaves 5 - 2 + 3
    // = 6, with two calls 5 - 4 + 3 = 4.
    EXPECT_EQ(counts.back(), int32_t(5 - 2 * calls + 3));
}

TEST_F(SerialPtyTest, BytesArrivingDuringTheHandlerComeInALaterCall)
{
    std::vector<int32_t> counts;
    port.OnRxChar = [&](ui::TObject*, int32_t count) {
        counts.push_back(count);
        if (counts.size() == 1) {
            pty.Write("xyz");
            // Waits until the new bytes are in the queue before anything is read: 2 + 3 = 5.
            // Without this they might arrive after the handler, and the test would not cover the
            // overlap.
            ASSERT_TRUE(WaitUntil([&] { return port.BytesWaiting() == count + 3; }));
        }
        std::string got;
        // Reads the reported 2 bytes and leaves the 3 new ones, which have to be reported by a
        // second call.
        port.ReadString(got, count);
    };
    port.Open();
    pty.Write("ab");
    ASSERT_TRUE(ServeWhile([&] { return counts.size() == 2; }));
    EXPECT_EQ(counts, (std::vector<int32_t>{2, 3}));
}

TEST_F(SerialPtyTest, ArrivalAlreadyReadGivesNoCall)
{
    std::vector<int32_t> counts;
    port.OnRxChar = [&](ui::TObject*, int32_t) {
        const int32_t first = port.BytesWaiting();
        counts.push_back(first);
        pty.Write("second");
        // "first" has 5 bytes and "second" 6, so the read below takes 11 and leaves nothing for
        // the arrival the thread may still have noted.
        ASSERT_TRUE(WaitUntil([&] { return port.BytesWaiting() == first + 6; }));
        std::string got;
        port.ReadString(got, port.BytesWaiting());  // takes the second batch too
    };
    port.SetEvents(AllSerialEvents);
    port.Open();
    pty.Write("first");
    ASSERT_TRUE(ServeWhile([&] { return !counts.empty(); }));
    AfterEarlierEvents();
    // A single entry shows that no further call came, not even one with a count of 0.
    EXPECT_EQ(counts, std::vector<int32_t>{5});
}

TEST_F(SerialPtyTest, TheEventCharacterRaisesRxFlag)
{
    struct Case {
        uint8_t eventChar;
        std::string bytes;
        int flags;
    };
    // Texts with a zero byte carry their length, or they would be cut at it. The third case holds
    // 'x' twice and still expects one flag, because both arrive together.
    const Case cases[] = {{0, std::string("ab\0c", 4), 1}, {0, "abc", 0}, {'x', std::string("x\0x", 3), 1}, {'x', "abc", 0}};
    port.SetEvents(AllSerialEvents);
    for (const Case& c : cases) {
        int flags = 0;
        std::string got;
        // Set while the port is closed, so Open applies it; the Close at the end of the loop keeps
        // this true for the next case.
        port.SetEventChar(c.eventChar);
        port.OnRxFlag = [&](ui::TObject*) { ++flags; };
        port.OnRxChar = [&](ui::TObject*, int32_t count) {
            std::string more;
            port.ReadString(more, count);
            got += more;
        };
        port.Open();
        pty.Write(c.bytes);
        ASSERT_TRUE(ServeWhile([&] { return got.size() == c.bytes.size(); }));
        // All bytes may have been read before the flag is handed over, so the count is compared
        // after earlier events are through.
        AfterEarlierEvents();
        EXPECT_EQ(flags, c.flags) << int(c.eventChar) << " " << c.bytes.size();
        port.Close();
    }
}

TEST_F(SerialPtyTest, AWriteRaisesTxEmptyOnceItHasGoneOut)
{
    int empties = 0, arrivals = 0;
    port.SetEvents(AllSerialEvents);
    port.OnTxEmpty = [&](ui::TObject*) { ++empties; };
    port.OnRxChar = [&](ui::TObject*, int32_t count) {
        std::string got;
        port.ReadString(got, count);
        ++arrivals;
    };
    // A byte from the far end is handed over in the batch of what the thread saw before it, or
    // after it.
    auto afterEarlierEvents = [&] {
        // The counterpart of AfterEarlierEvents: it uses an arriving byte as the marker, because a
        // written one would raise the very event being counted.
        const int before = arrivals;
        pty.Write("?");
        ASSERT_TRUE(ServeWhile([&] { return arrivals > before; }));
    };
    port.Open();
    afterEarlierEvents();
    EXPECT_EQ(empties, 0) << "nothing written yet";
    EXPECT_EQ(port.WriteString("frame"), 5);
    ASSERT_TRUE(ServeWhile([&] { return empties == 1; }));
    // Gives a second TxEmpty for the same write the chance to show before the count is checked
    // again.
    afterEarlierEvents();
    EXPECT_EQ(empties, 1);
    EXPECT_EQ(pty.Read(5), "frame");

    // Not watched: no event, however much is written.
    port.Close();
    port.SetEvents(AllSerialEvents & ~EventSet(evTxEmpty));
    port.Open();
    port.WriteString("more");
    // The arrival proves that the event thread is running, so the unchanged count means TxEmpty
    // was not watched and not that nothing was delivered.
    afterEarlierEvents();
    EXPECT_EQ(empties, 1);
}

TEST_F(SerialPtyTest, FillingTheInputQueuePast80PercentRaisesRx80Full)
{
    int full = 0;
    port.OnRx80Full = [&](ui::TObject*) { ++full; };
    port.SetEvents(AllSerialEvents);
    port.Open();  // input size 1024: 80 % is 819.2 bytes
    // Adds n bytes to what is already queued. No handler reads them, so the fill level grows from
    // call to call.
    auto arrive = [&](size_t n) {
        const int32_t before = port.BytesWaiting();
        pty.Write(std::string(n, 'z'));
        ASSERT_TRUE(ServeWhile([&] { return port.BytesWaiting() == before + int32_t(n); }));
        AfterEarlierEvents();
    };
    arrive(800);
    EXPECT_EQ(full, 0);
    // 800 + 100 = 900 bytes crosses the mark of 819.2. The next 50 make 950, still above it, and
    // must not report again.
    arrive(100);
    EXPECT_EQ(full, 1);
    arrive(50);
    EXPECT_EQ(full, 1) << "once per filling";
    std::string got;
    EXPECT_EQ(port.ReadString(got, 950), 950);
    // After the read the queue holds 10 bytes, an arrival seen below the mark; the 900 that follow
    // make 910 and cross it a second time.
    arrive(10);
    arrive(900);
    EXPECT_EQ(full, 2) << "again after it was read below";
}

TEST_F(SerialPtyTest, NoEventsNoThread)
{
    int calls = 0;
    port.SetEvents(0);
    port.OnRxChar = [&](ui::TObject*, int32_t) { ++calls; };
    port.Open();
    pty.Write("abc");
    ServeFor(200);
    EXPECT_EQ(calls, 0);
    std::string got;
    // Reading works without the event thread; watching events and moving data do not depend on
    // each other.
    EXPECT_EQ(port.ReadString(got, 3), 3);
    EXPECT_EQ(got, "abc");
}

TEST_F(SerialPtyTest, SyncMethodCannotChangeWhileOpen)
{
    // Two changes on the closed port are accepted. The second value is the one that must still be
    // there after the refusal below.
    port.SetSyncMethod(smNone);
    port.SetSyncMethod(smThreadSync);
    port.Open();
    try {
        port.SetSyncMethod(smWindowSync);
        FAIL();
    } catch (const ESerialPort& e) {
        EXPECT_EQ(e.ErrorNumber(), 14);
        EXPECT_STREQ(e.what(), "Cannot set property while connected");
    }
    EXPECT_EQ(port.SyncMethod(), smThreadSync);
}

TEST_F(SerialPtyTest, RefusedNamesLeaveThePortClosed)
{
    // Keeps the slave open so that the last case finds it in use and gets EBUSY.
    TSerialPort holder;
    holder.SetPort(pty.SlavePath());
    holder.Open();
    struct Case {
        std::string name;
        int code;
    };
    // An empty name and one that climbs out of the device directory give EINVAL, a missing device
    // ENOENT, and /dev/null ENOTTY because it is no terminal.
    const Case cases[] = {{"/dev/no-such-tty", ENOENT}, {"", EINVAL},        {"../dev/null", EINVAL},
                          {"/dev/null", ENOTTY},        {pty.SlavePath(), EBUSY}};
    for (const Case& c : cases) {
        log.clear();
        RecordEvents();
        port.SetPort(c.name);
        try {
            port.Open();
            ADD_FAILURE() << c.name << " opened";
        } catch (const ESerialPort& e) {
            EXPECT_EQ(e.ErrorNumber(), 1) << c.name;
            EXPECT_EQ(e.SystemCode(), c.code) << c.name;
            EXPECT_EQ(std::string(e.what()), "不能打开串口 (win error code: " + std::to_string(c.code) + ")");
        }
        EXPECT_FALSE(port.Connected());
        // A refused open stops after its first event: no AfterOpen, and no close events for a port
        // that was not open.
        EXPECT_EQ(log, "BeforeOpen ") << c.name;
    }
    holder.Close();
    port.SetPort(pty.SlavePath());
    port.Open();  // free again once the holder closed it
    EXPECT_TRUE(port.Connected());
}

TEST_F(SerialPtyTest, HangUpIsReportedOnceAndCloseStillCloses)
{
    std::vector<TSerialErrors> errors;
    int other = 0;
    port.OnError = [&](ui::TObject*, TSerialErrors e) { errors.push_back(e); };
    port.OnRxChar = [&](ui::TObject*, int32_t) { ++other; };
    port.Open();
    // Closing the master hangs up the slave, which stands for a device that is gone.
    pty.CloseMaster();
    ASSERT_TRUE(ServeWhile([&] { return !errors.empty(); }));
    // Serves on for 300 ms, since a hung-up line stays readable for a poll and could be reported
    // again and again.
    ServeFor(300);
    EXPECT_EQ(errors, std::vector<TSerialErrors>{ErrorSet(ceIO)});
    EXPECT_EQ(other, 0);
    auto start = Clock::now();
    EXPECT_NO_THROW(port.Close());
    EXPECT_LT(ElapsedMs(start), HangMs);
    EXPECT_FALSE(port.Connected());
    // The same component has to work with another line afterwards, so nothing of the lost one may
    // remain in it.
    PtyPair next;
    port.SetPort(next.SlavePath());
    port.Open();
    EXPECT_TRUE(port.Connected());
}

TEST_F(SerialPtyTest, CloseDropsAPendingHandOver)
{
    int calls = 0;
    port.OnRxChar = [&](ui::TObject*, int32_t) { ++calls; };
    port.Open();
    pty.Write("abc");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the thread now waits for us
    auto start = Clock::now();
    // Close runs on the thread the event thread is waiting for. It has to release that wait
    // instead of joining first, or both would block.
    port.Close();
    EXPECT_LT(ElapsedMs(start), HangMs);
    // Serving after Close would run a hand-over left in the queue.
    ServeFor(50);
    EXPECT_EQ(calls, 0);
}

TEST_F(SerialPtyTest, CloseOrNewPortFromInsideTheHandler)
{
    PtyPair other;
    std::string seen;
    // Runs while the event thread waits for this very hand-over, so closing or renaming here must
    // not wait for that thread to finish its batch. The same handler stays in place for the second
    // pty.
    port.OnRxChar = [&](ui::TObject*, int32_t count) {
        std::string got;
        port.ReadString(got, count);
        seen += got;
        if (got == "switch")
            port.SetPort(other.SlavePath());
        else if (got == "close")
            port.Close();
    };
    port.Open();
    pty.Write("switch");
    // The port keeps its handler but not its line: "close" is then sent through the other pty.
    ASSERT_TRUE(ServeWhile([&] { return port.Port() == other.SlavePath(); }));
    EXPECT_TRUE(port.Connected());
    other.Write("close");
    ASSERT_TRUE(ServeWhile([&] { return !port.Connected(); }));
    EXPECT_EQ(seen, "switchclose");
}

TEST_F(SerialPtyTest, PortDestroyedInsideItsOwnHandler)
{
    // The fixture's own port stays closed in this test, so the slave is not in use twice.
    auto owned = std::make_unique<TSerialPort>();
    owned->SetPort(pty.SlavePath());
    bool ran = false;
    owned->OnRxChar = [&](ui::TObject*, int32_t) {
        // Set before the reset, because destroying the port may destroy this handler and its
        // captures with it; nothing captured may be used after that.
        ran = true;
        owned.reset();
    };
    owned->Open();
    pty.Write("x");
    ASSERT_TRUE(ServeWhile([&] { return ran; }));
    ServeFor(50);
    EXPECT_EQ(owned, nullptr);
}

TEST_F(SerialPtyTest, FailingHandlerShowsNothingAndTheThreadGoesOn)
{
    auto& dialogs = test::InstallScriptedDialogs();
    int calls = 0;
    std::string seen;
    port.OnRxChar = [&](ui::TObject*, int32_t count) {
        ++calls;
        std::string got;
        port.ReadString(got, count);
        seen += got;
        // Calls 1, 3 and 5 fail, after they have read their byte. A success between two failures
        // keeps them from adding up to the case of the next test.
        if (calls % 2 == 1)
            throw std::runtime_error("handler failed");
    };
    port.Open();
    for (const char* bytes : {"a", "b", "c", "d", "e"}) {
        const int before = calls;
        pty.Write(bytes);
        // Waits for the call before the next byte is written, so that five bytes make five calls
        // and do not merge into fewer.
        ASSERT_TRUE(ServeWhile([&] { return calls == before + 1; })) << bytes;
    }
    EXPECT_EQ(seen, "abcde");
    EXPECT_TRUE(dialogs.Calls().empty());
}

// Here no call succeeds in between, so the thread gives up and reports ceIO once. The error
// handler throws as well, which must neither repeat the report nor show a dialog.
TEST_F(SerialPtyTest, HandlerThatKeepsFailingEndsTheThreadWithOneError)
{
    auto& dialogs = test::InstallScriptedDialogs();
    int calls = 0;
    std::vector<TSerialErrors> errors;
    port.OnRxChar = [&](ui::TObject*, int32_t) {
        ++calls;
        throw ESerialPort(3, EIO);  // as a read on a failing port does
    };
    port.OnError = [&](ui::TObject*, TSerialErrors e) {
        errors.push_back(e);
        throw std::runtime_error("and the error handler fails too");
    };
    port.Open();
    // Does not fix how many failures the thread bears; it offers up to 10 arrivals and stops at
    // the first error.
    for (int i = 0; errors.empty() && i < 10; ++i) {
        const int before = calls;
        pty.Write("x");
        // Accepts either outcome, because the last arrival may bring the error report along with
        // its call or instead of it.
        ASSERT_TRUE(ServeWhile([&] { return calls == before + 1 || !errors.empty(); }));
    }
    ServeWhile([&] { return !errors.empty(); });
    EXPECT_EQ(errors, std::vector<TSerialErrors>{ErrorSet(ceIO)});
    const int ended = calls;
    pty.Write("more");
    ServeFor(100);
    EXPECT_EQ(calls, ended) << "the thread has ended";
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(dialogs.Calls().empty());
    // The end of the thread does not close the port. That remains the owner's task, and Close has
    // to cope with a thread that is already gone.
    EXPECT_TRUE(port.Connected());
    EXPECT_NO_THROW(port.Close());
}

} // namespace
