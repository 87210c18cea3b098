#include "tests/support/QtBoxes.h"

#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace test {

ShownQuestion AskWithQtBox(const std::string& caption, const std::string& text)
{
    std::unique_ptr<ui::DialogService> scripted = ui::InstallDialogs(nullptr);
    ShownQuestion shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = {box->windowTitle().toStdString(), box->text().toStdString(),
                 box->button(QMessageBox::Yes)->text().toStdString(),
                 box->button(QMessageBox::No)->text().toStdString()};
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(ui::Dialogs().AskYesNo(caption, text));
    ui::InstallDialogs(std::move(scripted));
    return shown;
}

bool HasQtChineseCatalogue()
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm");
}

void ExpectQtButtons(const ShownQuestion& chinese, const ShownQuestion& english)
{
    EXPECT_EQ(english.yes, "&Yes");
    EXPECT_EQ(english.no, "&No");
    if (!HasQtChineseCatalogue())
        GTEST_SKIP() << "Qt's Chinese catalogue (qt6-translations-l10n, installed by scripts/setup) is not "
                        "on this machine, so Qt's buttons stay in English";
    EXPECT_EQ(chinese.yes, "是(&Y)");
    EXPECT_EQ(chinese.no, "否(&N)");
}

} // namespace test
