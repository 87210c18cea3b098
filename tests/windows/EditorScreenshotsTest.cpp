// Each editor window rendered as a person sees it, in Chinese (the form data) and in English (after
// the main window's language switch), with its chart or graph drawn from the start values. The
// renders go to PNG files in the folder VELMORA_SCREENSHOTS names, when it names one (as for the
// pictures scripts/screenshots takes):
//
//     VELMORA_SCREENSHOTS=/tmp/shots QT_QPA_PLATFORM=offscreen build/tests/test_windows --gtest_filter='EditorScreens*'
#include "tests/windows/EditorFixture.h"

#include "windows/Form1.h"

#include "graphs/EqResponse.h"
#include "graphs/XoResponse.h"
#include "platform/ui/Application.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace {

using namespace editor_test;

class EditorScreens : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ResetMainState();
        SetStartValues();
        CopyDeviceParams();
        // Owned by the application, so that the language switch finds them by name.
        ui::TApplication& app = ui::Application();
        windows = {app.CreateForm<TForm2>(), app.CreateForm<TForm6>(),  app.CreateForm<TForm7>(),
                   app.CreateForm<TForm8>(), app.CreateForm<TForm11>(), app.CreateForm<TForm12>(),
                   app.CreateForm<TForm14>()};
        main = std::make_unique<TForm1>();
    }

    void TearDown() override
    {
        main.reset();
        for (ui::TForm* form : windows)
            delete form;
        windows.clear();
        EditorFixture::TearDown();
    }

    // Draws what the windows show when they are opened: the charts of output 1, the limiter graph
    // of output 8.
    void DrawCharts()
    {
        DrawXOResponse(20, FirstOutputChannel);
        DrawEQResponse(20, FirstOutputChannel);
        auto* limiter = dynamic_cast<TForm7*>(windows[2]);
        ShowLimiterCurve(GraphImage(limiter->RMSImage), LastChannel * 256);
    }

    // Renders every window; saves it as <window>-<language>.png when VELMORA_SCREENSHOTS is set.
    void RenderAll(const std::string& language)
    {
        const char* folder = std::getenv("VELMORA_SCREENSHOTS");
        for (ui::TForm* form : windows) {
            form->Show();
            const QImage shot = form->Widget()->grab().toImage();
            form->Hide();
            EXPECT_EQ(shot.width(), form->ClientWidth()) << form->Name();
            EXPECT_EQ(shot.height(), form->ClientHeight()) << form->Name();
            if (folder) {
                EXPECT_TRUE(shot.save(QString::fromStdString(std::string(folder) + "/" + form->Name() + "-" +
                                                             language + ".png")))
                    << form->Name();
            }
        }
    }

    std::vector<ui::TForm*> windows;
    std::unique_ptr<TForm1> main;
};

TEST_F(EditorScreens, RenderInChineseAndInEnglish)
{
    DrawCharts();
    RenderAll("zh");
    main->SetLanguage(0);
    ASSERT_EQ(dynamic_cast<TForm8*>(windows[3])->TitleLabel->Caption(), "Parametric EQ.");
    RenderAll("en");
    main->SetLanguage(1);
    EXPECT_EQ(dynamic_cast<TForm8*>(windows[3])->TitleLabel->Caption(), "参量均衡.");
}

} // namespace
