#include "platform/ui/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Handover.h"
#include "platform/ui/Timer.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

// The application object under the offscreen platform, with the real Qt loop and Qt timers.
TEST(Startup, MainWindowOpensAndTheLoopSurvivesEscapedExceptions)
{
    auto& dialogs = test::InstallScriptedDialogs();
    ui::TApplication& app = ui::Application();
    app.Initialize();
    ui::UseQtTimers();
    app.SetTitle("Software[Velmora]");
    ui::TForm* main = app.CreateForm<ui::TForm>();
    main->SetCaption("Software[Velmora]");
    main->SetClientSize(950, 545);
    ASSERT_EQ(app.MainForm(), main);

    bool shown = false, titled = false, sized = false;
    std::atomic<bool> handedOver{false}, workerDone{false};
    std::thread worker;
    auto* failing = new ui::TTimer(main);
    failing->SetInterval(1);
    std::atomic<bool> timerFired{false};
    failing->OnTimer = [&](ui::TObject*) {
        failing->SetEnabled(false);
        timerFired = true;
        throw std::runtime_error("timer failed");
    };
    auto* edit = new ui::TEdit(main);
    edit->SetParent(main);
    edit->OnChange = [](ui::TObject*) { throw std::runtime_error("change failed"); };

    QTimer::singleShot(0, [&] {
        shown = main->Visible();
        titled = main->Caption() == "Software[Velmora]" && app.Title() == "Software[Velmora]";
        sized = main->ClientWidth() == 950 && main->ClientHeight() == 545;
        edit->SetText("1");  // the handler throws inside a Qt signal
        throw std::logic_error("event failed");  // escapes into the event loop itself
    });
    // The window closes once the timer has failed and the worker's hand-over has returned, whatever the
    // machine's load: a close on a fixed delay could end the loop before either happened.
    std::function<void()> closeWhenDone = [&] {
        if (timerFired && workerDone)
            main->Close();
        else
            QTimer::singleShot(10, closeWhenDone);
    };
    QTimer::singleShot(50, [&] {
        // A worker's hand-over is served by the running loop.
        worker = std::thread([&] {
            std::atomic<bool> cancel{false};
            handedOver = ui::Synchronize([] {}, cancel);
            workerDone = true;
        });
        closeWhenDone();
    });
    app.Run();
    worker.join();

    EXPECT_TRUE(shown);
    EXPECT_TRUE(titled);
    EXPECT_TRUE(sized);
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(app.MainForm(), nullptr);  // the forms are gone with the loop
    std::vector<std::string> texts = dialogs.Texts();
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"change failed", "event failed", "timer failed"}));
    for (const auto& call : dialogs.Calls()) {
        EXPECT_EQ(call.kind, test::DialogKind::MessageBox);
        EXPECT_EQ(call.caption, "Software[Velmora]");
    }
}

} // namespace
