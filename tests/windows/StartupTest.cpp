#include "tests/windows/StartupFixture.h"

#include "link/Form9.h"

#include <vector>

namespace {

using Startup = StartupFixture;

TEST_F(Startup, CreatesTheWindowsInTheirOrderWithTheirCaptionsAndBorders)
{
    EXPECT_EQ(ui::Application().Title(), "Software[Velmora]");
    EXPECT_EQ(ui::Application().MainForm(), main);
    std::vector<std::string> order;
    for (int i = 0; i < ui::Application().ComponentCount(); ++i)
        if (auto* form = dynamic_cast<ui::TForm*>(ui::Application().Components(i)))
            order.push_back(form->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Form1", "Form4", "Form6", "Form7", "Form2", "Form8", "Form9"}));
    ASSERT_NE(AppWindows().Form9, nullptr);
    EXPECT_EQ(Form9(), AppWindows().Form9);

    EXPECT_EQ(main->ClientWidth(), 950);
    EXPECT_EQ(main->ClientHeight(), 545);
    EXPECT_TRUE(main->KeyPreview());
    EXPECT_EQ(main->Position(), ui::poScreenCenter);
    EXPECT_EQ(status->Caption(), "Device Staus");
    EXPECT_EQ(status->BorderStyle(), ui::bsDialog);
    EXPECT_EQ(status->FormStyle(), ui::fsStayOnTop);
    EXPECT_EQ(status->ClientWidth(), 313);
    EXPECT_EQ(status->ClientHeight(), 90);
}

TEST_F(Startup, NoWindowIsShownBeforeTheLoopAndTheMainWindowShowsItsCaption)
{
    for (int i = 0; i < ui::Application().ComponentCount(); ++i) {
        if (auto* form = dynamic_cast<ui::TForm*>(ui::Application().Components(i))) {
            EXPECT_FALSE(form->Visible()) << form->Name();
        }
    }
    main->Show();
    EXPECT_EQ(main->Caption(), "DSP 4 In 8 Out Preset: ");
}

} // namespace
