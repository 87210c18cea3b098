// The serial port component over a scripted device: what reaches the driver, the refusals a
// pseudo-terminal cannot give, line errors and modem-line events.
#include "tests/support/SerialFakeDevice.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SerialServe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <mutex>
#include <thread>

namespace {

// Tests make their own TFakeSerialPort, whose Device is the scripted far side: its error fields
// make calls fail, its Last fields keep what arrived, and PushEvents feeds the event thread. The
// unit is reset before and after a test so that nothing carries over to the next.
class SerialFakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Handlers are handed over to this thread, so it has to be named before a port opens; the
        // tests then run them through ServeWhile and ServeFor.
        ui::SetWindowThread();
        ResetSerialUnit();
    }
    void TearDown() override { ResetSerialUnit(); }

    // Expects f to raise ESerialPort with the number and code; returns its message.
    template <typename F>
    std::string Raises(F f, int number, int code)
    {
        // Another type of exception is not caught here and fails the test through the framework.
        try {
            f();
        } catch (const ESerialPort& e) {
            EXPECT_EQ(e.ErrorNumber(), number);
            EXPECT_EQ(e.SystemCode(), code);
            return e.what();
        }
        // ADD_FAILURE rather than FAIL, because FAIL returns without a value and cannot be used in
        // a function that returns a string.
        ADD_FAILURE() << "no ESerialPort " << number;
        return "";
    }

    // Handlers append a word, with its value where there is one, so a single comparison of log
    // checks which events came, in what order and with what arguments. Opening already reports
    // CTS, DSR and RLSD, so tests clear log after Open.
    void RecordLineEvents(TFakeSerialPort& port)
    {
        port.OnError = [this](ui::TObject*, TSerialErrors e) { log += "Error" + std::to_string(e) + " "; };
        port.OnRxChar = [this](ui::TObject*, int32_t n) { log += "RxChar" + std::to_string(n) + " "; };
        port.OnTxEmpty = [this](ui::TObject*) { log += "TxEmpty "; };
        port.OnBreak = [this](ui::TObject*) { log += "Break "; };
        port.OnRing = [this](ui::TObject*) { log += "Ring "; };
        port.OnCTSChange = [this](ui::TObject*, bool on) { log += std::string("CTS") + (on ? "1 " : "0 "); };
        port.OnDSRChange = [this](ui::TObject*, bool on) { log += std::string("DSR") + (on ? "1 " : "0 "); };
        port.OnRxFlag = [this](ui::TObject*) { log += "RxFlag "; };
        port.OnRLSDChange = [this](ui::TObject*, bool on) { log += std::string("RLSD") + (on ? "1 " : "0 "); };
        port.OnRx80Full = [this](ui::TObject*) { log += "Rx80Full "; };
    }

    std::string log;
};

TEST_F(SerialFakeTest, CommWindowSettingsReachTheDriver)
{
    TFakeSerialPort port;
    port.SetBaudRate(br115200);
    port.FlowControl().SetControlDTR(dtrEnable);
    port.FlowControl().SetControlRTS(rtsEnable);
    port.Timeouts().SetReadTotalMultiplier(100);
    port.Timeouts().SetReadTotalConstant(1000);
    // No watched events means no event thread; this test looks at nothing but the settings.
    port.SetEvents(0);
    port.Open();
    const serial::Dcb& d = port.Device->LastDcb;
    EXPECT_EQ(d.DCBlength, 28u);
    EXPECT_EQ(d.BaudRate, 115200u);
    // The sum of 0x0001, which is set by default, 0x0010 for DTR enabled and 0x1000 for RTS
    // enabled.
    EXPECT_EQ(d.Flags, 0x1011u);
    // Both limits are a quarter of the input size: 1024 / 4 = 256.
    EXPECT_EQ(d.XonLim, 256);
    EXPECT_EQ(d.XoffLim, 256);
    EXPECT_EQ(d.ByteSize, 8);
    EXPECT_EQ(d.Parity, 0);
    EXPECT_EQ(d.StopBits, 0);
    EXPECT_EQ(d.XonChar, 17);
    EXPECT_EQ(d.XoffChar, 19);
    EXPECT_EQ(d.ErrorChar, 0);
    const serial::CommTimeouts& t = port.Device->LastTimeouts;
    // All bits set is -1 as unsigned, the interval's default. The write timeouts below are
    // defaults as well, since the test sets no more than the read totals.
    EXPECT_EQ(t.ReadIntervalTimeout, 0xFFFFFFFFu);
    EXPECT_EQ(t.ReadTotalTimeoutMultiplier, 100u);
    EXPECT_EQ(t.ReadTotalTimeoutConstant, 1000u);
    EXPECT_EQ(t.WriteTotalTimeoutMultiplier, 100u);
    EXPECT_EQ(t.WriteTotalTimeoutConstant, 1000u);
    EXPECT_EQ(port.Device->InputSize, 1024);
    EXPECT_EQ(port.Device->OutputSize, 1024);
}

TEST_F(SerialFakeTest, EveryLineSettingHasItsPlaceInTheRecord)
{
    TFakeSerialPort port;
    port.SetEvents(0);
    port.Open();
    // A reference into the device, not a copy, so the checks below see the record of the latest
    // change.
    const serial::Dcb& d = port.Device->LastDcb;
    // A case makes one change through the component with set, and holds then looks at what the
    // device received.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<bool()> holds;
    };
    // Changes add up from case to case: Flags starts at 0x0001, the parity check makes it 0x0003
    // and the replacement 0x0403. Later cases therefore mask their own bits, such as 0x20 within
    // 0x30 for the DTR handshake. The limits are checked after a further change, with 4000 / 4 =
    // 1000. The scripted device accepts combinations a real line refuses, such as 1.5 stop bits
    // with 8 data bits.
    const Case cases[] = {
        {"parity check", [&] { port.Parity().SetCheck(true); }, [&] { return d.Flags == 0x0003; }},
        {"replace", [&] { port.Parity().SetReplace(true); }, [&] { return d.Flags == 0x0403 && d.ErrorChar == 0; }},
        {"replace char", [&] { port.Parity().SetReplaceChar('?'); }, [&] { return d.ErrorChar == '?'; }},
        {"mark", [&] { port.Parity().SetBits(prMark); }, [&] { return d.Parity == 3; }},
        {"CTS flow", [&] { port.FlowControl().SetOutCTSFlow(true); }, [&] { return d.Flags & 0x0004; }},
        {"DSR flow", [&] { port.FlowControl().SetOutDSRFlow(true); }, [&] { return d.Flags & 0x0008; }},
        {"DTR handshake", [&] { port.FlowControl().SetControlDTR(dtrHandshake); }, [&] { return (d.Flags & 0x30) == 0x20; }},
        {"DSR sensitivity", [&] { port.FlowControl().SetDSRSensitivity(true); }, [&] { return d.Flags & 0x0040; }},
        {"continue on XOFF", [&] { port.FlowControl().SetTxContinueOnXoff(true); }, [&] { return d.Flags & 0x0080; }},
        {"XON/XOFF out", [&] { port.FlowControl().SetXonXoffOut(true); }, [&] { return d.Flags & 0x0100; }},
        {"XON/XOFF in", [&] { port.FlowControl().SetXonXoffIn(true); }, [&] { return d.Flags & 0x0200; }},
        {"discard null", [&] { port.SetDiscardNull(true); }, [&] { return d.Flags & 0x0800; }},
        {"RTS toggle", [&] { port.FlowControl().SetControlRTS(rtsToggle); }, [&] { return (d.Flags & 0x3000) == 0x3000; }},
        {"event char", [&] { port.SetEventChar(13); }, [&] { return d.EvtChar == 13; }},
        {"input queue", [&] { port.Buffer().SetInputSize(4000); }, [&] { return port.Device->InputSize == 4000; }},
        {"limits follow the queue", [&] { port.FlowControl().SetXonChar(1); }, [&] { return d.XonLim == 1000 && d.XoffLim == 1000; }},
        {"1.5 stop bits", [&] { port.SetStopBits(sbOne5StopBits); }, [&] { return d.StopBits == 1; }},
        {"five bits", [&] { port.SetDataBits(dbFive); }, [&] { return d.ByteSize == 5; }},
        {"custom rate", [&] { port.SetCustomBaudRate(31250); port.SetBaudRate(brCustom); }, [&] { return d.BaudRate == 31250; }},
        {"write timeout", [&] { port.Timeouts().SetWriteTotalConstant(7); },
         [&] { return port.Device->LastTimeouts.WriteTotalTimeoutConstant == 7; }},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_TRUE(c.holds()) << c.name;
    }
}

TEST_F(SerialFakeTest, FirstRefusedSettingWinsAndThePortEndsClosed)
{
    // The first four numbers are the errors the device is told to give, 0 meaning success; the
    // last two are the error number and system code expected.
    struct Case {
        int setup, state, timeouts, modem;
        int number, code;
    };
    const Case cases[] = {
        {EIO, 0, 0, 0, 9, EIO},       {0, EINVAL, 0, 0, 7, EINVAL}, {0, 0, EPERM, 0, 8, EPERM},
        {EIO, EINVAL, EPERM, 0, 9, EIO}, {0, EINVAL, EPERM, 0, 7, EINVAL}, {0, 0, 0, EIO, 11, EIO},
    };
    for (const Case& c : cases) {
        TFakeSerialPort port;
        port.Device->SetupError = c.setup;
        port.Device->StateError = c.state;
        port.Device->TimeoutsError = c.timeouts;
        port.Device->ModemError = c.modem;
        bool afterOpen = false;
        // The device does get closed, but a port that did not finish opening must not announce a
        // close.
        port.OnAfterClose = [](ui::TObject*) { ADD_FAILURE() << "close event on a failed open"; };
        port.OnAfterOpen = [&](ui::TObject*) { afterOpen = true; };
        Raises([&] { port.Open(); }, c.number, c.code);
        EXPECT_FALSE(port.Connected()) << c.number;
        EXPECT_TRUE(port.Device->Closed) << c.number;
        EXPECT_EQ(afterOpen, c.number == 11);  // the modem lines are read after OnAfterOpen
    }
}

TEST_F(SerialFakeTest, RefusedPurgeStillClosesWithoutError)
{
    TFakeSerialPort port;
    bool afterClose = false;
    port.OnAfterClose = [&](ui::TObject*) { afterClose = true; };
    port.Open();
    // Set after Open so that opening is not affected and the refusal meets Close alone.
    port.Device->PurgeError = EIO;
    EXPECT_NO_THROW(port.Close());
    EXPECT_FALSE(port.Connected());
    EXPECT_TRUE(port.Device->Closed);
    EXPECT_TRUE(afterClose);
}

TEST_F(SerialFakeTest, DataPathAndStatusErrors)
{
    TFakeSerialPort port;
    std::string s;
    char buffer[4];
    // Closed: nothing to write to or read from.
    Raises([&] { port.WriteString("x"); }, 2, EBADF);
    // The operations have their own numbers (2 write, 3 read, 5 purge, 10 status, 11 modem lines)
    // and share EBADF as the code while the port is closed.
    Raises([&] { port.ReadString(s, 1); }, 3, EBADF);
    Raises([&] { port.BytesWaiting(); }, 10, EBADF);
    Raises([&] { port.ModemSignals(); }, 11, EBADF);
    Raises([&] { port.PurgeAll(); }, 5, EBADF);

    port.SetEvents(0);
    port.Open();
    // The five calls that need a request refuse a null one with number 4 and the code -1, as no
    // system call has failed.
    for (auto step : std::initializer_list<std::function<void()>>{
             [&] { port.StartWrite("x", 1, nullptr); }, [&] { port.StartWriteString("x", nullptr); },
             [&] { port.StartRead(buffer, 1, nullptr); }, [&] { port.StartReadString(s, 1, nullptr); },
             [&] { port.WaitForRequest(nullptr); }}) {
        EXPECT_EQ(Raises(step, 4, -1), "Invalid Async parameter");
    }
    // The request belongs to the caller, who returns it with FreeAsyncRequest; it can be used
    // again after a wait, as the empty and the three-byte write show.
    TAsyncRequest* request = port.NewAsyncRequest();
    EXPECT_EQ(port.WaitForRequest(request), 0);  // nothing started
    EXPECT_EQ(port.StartWriteString("", request), 0);
    EXPECT_EQ(port.WaitForRequest(request), 0);
    EXPECT_EQ(port.StartWriteString("abc", request), 0);
    // Starting a write returns 0; the number of bytes comes from the wait.
    EXPECT_EQ(port.WaitForRequest(request), 3);
    port.FreeAsyncRequest(request);

    // The errors are switched on one after another, so the status, modem and purge calls are shown
    // to fail for their own reason and with their own number.
    port.Device->StatusError = EIO;
    Raises([&] { port.BytesWaiting(); }, 10, EIO);
    Raises([&] { port.LineErrors(); }, 10, EIO);
    port.Device->ModemError = EIO;
    Raises([&] { port.ModemSignals(); }, 11, EIO);
    port.Device->PurgeError = EIO;
    Raises([&] { port.PurgeAll(); }, 5, EIO);
    // Cleared so that the port's closing at the end of the test purges normally.
    port.Device->PurgeError = 0;
}

TEST_F(SerialFakeTest, LineEventsInTheirOrderWithFreshStatus)
{
    TFakeSerialPort port;
    RecordLineEvents(port);
    port.Open();
    // Drops the CTS, DSR and RLSD reports that opening makes.
    log.clear();
    port.Device->Modem = serial::MS_CTS_ON | serial::MS_RLSD_ON;
    port.Device->LineErrors = serial::CE_FRAME | serial::CE_RXPARITY;  // parity errors only while checked
    port.Device->InQueue = 4;
    // Ten bits are set, one for each recorded event. Rx80Full comes last in the batch, so once it
    // is in the log the others are too.
    port.Device->PushEvents(0x05FF);
    ASSERT_TRUE(ServeWhile([&] { return log.find("Rx80Full") != std::string::npos; }));
    // Error1 leaves out the parity error because checking is off. CTS1 and RLSD1 follow the modem
    // state set above, and DSR0 shows a line that is off there.
    EXPECT_EQ(log, "Error1 RxChar4 TxEmpty Break Ring CTS1 DSR0 RxFlag RLSD1 Rx80Full ");

    log.clear();
    port.Parity().SetCheck(true);
    port.Device->LineErrors = serial::CE_RXPARITY | serial::CE_IOE;
    port.Device->InQueue = 0;  // already read: no call
    port.Device->PushEvents(serial::EV_ERR | serial::EV_RXCHAR | serial::EV_RING);
    // Ring comes after RxChar in the fixed order, so a log that has Ring and no RxChar proves that
    // the call was left out and is not just late.
    ASSERT_TRUE(ServeWhile([&] { return log.find("Ring") != std::string::npos; }));
    EXPECT_EQ(log, "Error" + std::to_string(ErrorSet(ceRxParity) | ErrorSet(ceIO)) + " Ring ");
}

TEST_F(SerialFakeTest, StatusIsReadWithoutHandlers)
{
    TFakeSerialPort port;
    port.Open();
    const int modemAtOpen = port.Device->ModemReads;
    EXPECT_EQ(modemAtOpen, 3);  // once for each line reported after opening
    port.Device->PushEvents(serial::EV_ERR | serial::EV_RXCHAR | serial::EV_CTS | serial::EV_DSR | serial::EV_RLSD);
    // Waiting for the modem reads is enough: the status for errors and received bytes is read
    // earlier in the batch, so StatusReads is final by then.
    ASSERT_TRUE(ServeWhile([&] { return port.Device->ModemReads == modemAtOpen + 3; }));
    // One read for EV_ERR and one for EV_RXCHAR; opening makes none.
    EXPECT_EQ(port.Device->StatusReads, 2);
}

TEST_F(SerialFakeTest, FailingStatusReadShowsNothingAndTheThreadGoesOn)
{
    auto& dialogs = test::InstallScriptedDialogs();
    TFakeSerialPort port;
    RecordLineEvents(port);
    port.Open();
    log.clear();
    port.Device->StatusError = EIO;
    port.Device->PushEvents(serial::EV_RXCHAR);
    // Waits until the failing read has happened; clearing the error earlier would let that read
    // succeed.
    ASSERT_TRUE(ServeWhile([&] { return port.Device->StatusReads == 1; }));
    port.Device->StatusError = 0;
    port.Device->PushEvents(serial::EV_BREAK);
    ASSERT_TRUE(ServeWhile([&] { return !log.empty(); }));
    // The break alone in the log shows two things: the failed RxChar was dropped, and the thread
    // lived to deliver the next event.
    EXPECT_EQ(log, "Break ");
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(SerialFakeTest, LostLineIsReportedOnce)
{
    TFakeSerialPort port;
    RecordLineEvents(port);
    port.Open();
    log.clear();
    port.Device->Lose(ENODEV);
    ASSERT_TRUE(ServeWhile([&] { return !log.empty(); }));
    // Keeps serving for a while, so that a repeated report would reach the log before it is
    // compared.
    ServeFor(100);
    EXPECT_EQ(log, "Error" + std::to_string(ErrorSet(ceIO)) + " ");
    EXPECT_TRUE(port.Connected());  // the link decides; Close still works
    port.Close();
    EXPECT_FALSE(port.Connected());
}

TEST_F(SerialFakeTest, SyncMethods)
{
    // The three methods share one script and differ in where the handlers run: on the window
    // thread for smThreadSync and smWindowSync, elsewhere for smNone.
    for (TSyncMethod method : {smThreadSync, smWindowSync, smNone}) {
        TFakeSerialPort port;
        port.SetSyncMethod(method);
        // With smNone the handlers run while this thread polls seen, so both sides take the lock.
        std::mutex mutex;
        std::vector<std::string> seen;
        bool onWindowThread = true;
        auto note = [&](const char* what) {
            std::lock_guard lock(mutex);
            seen.push_back(what);
            // Stays false after one call on another thread, so a later call cannot hide it.
            onWindowThread = onWindowThread && ui::IsWindowThread();
        };
        port.OnBreak = [&](ui::TObject*) { note("Break"); };
        port.OnRing = [&](ui::TObject*) { note("Ring"); };
        port.Open();
        // Both events go in as one mask, so the order of the result is the component's own: Break
        // before Ring.
        port.Device->PushEvents(serial::EV_RING | serial::EV_BREAK);
        ASSERT_TRUE(ServeWhile([&] {
            std::lock_guard lock(mutex);
            return seen.size() == 2;
        }));
        // The checks below read seen without the lock, which relies on no handler running after
        // Close.
        port.Close();
        EXPECT_EQ(seen, (std::vector<std::string>{"Break", "Ring"})) << int(method);
        EXPECT_EQ(onWindowThread, method != smNone) << int(method);
    }
}

} // namespace
