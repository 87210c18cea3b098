// Pictures of the windows for a person to look at: skipped unless VELMORA_SCREENSHOTS names a
// folder (scripts/screenshots runs it under a virtual X display).
#include "tests/windows/StartupFixture.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

namespace {

template <const char* Lang>
class Screenshots : public StartupFixture {
protected:
    const char* Locale() const override { return Lang; }

    void Save()
    {
        const char* folder = std::getenv("VELMORA_SCREENSHOTS");
        if (!folder)
            GTEST_SKIP() << "VELMORA_SCREENSHOTS is not set";
        std::filesystem::create_directories(folder);
        const std::string suffix = Texts().Language == 1 ? "-zh.png" : "-en.png";
        main->Show();
        // Every window the program has, in their order of creation.
        for (int i = 0; i < ui::Application().ComponentCount(); ++i) {
            auto* form = dynamic_cast<ui::TForm*>(ui::Application().Components(i));
            if (!form)
                continue;
            form->Show();
            for (int n = 0; n < 5; ++n)
                QApplication::processEvents();
            QWidget* window = form->Widget()->window();
            const std::string file = std::string(folder) + "/" + form->Name() + suffix;
            EXPECT_TRUE(window->grab().save(QString::fromStdString(file), "PNG")) << file;
            if (form != main)
                form->Hide();
        }
    }
};

constexpr char English[] = "en_US.UTF-8";
constexpr char Chinese[] = "zh_CN.UTF-8";
using MainScreenshotsEnglish = Screenshots<English>;
using MainScreenshotsChinese = Screenshots<Chinese>;

TEST_F(MainScreenshotsEnglish, EveryWindow) { Save(); }
TEST_F(MainScreenshotsChinese, EveryWindow) { Save(); }

} // namespace
