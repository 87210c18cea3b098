/*
 * Puts the real Qt question box in front of a test and works it from timer callbacks, which run in
 * the box's own event loop while the asking call is still blocked. A one-shot timer reads the box
 * and clicks No, or a repeating one sends a list of keys to each new box. Either way the installed
 * dialog service is taken out while the question is open and put back afterwards, so that the
 * question reaches Qt.
 */
#include "tests/support/QtBoxes.h"

#include "tests/support/UserInput.h"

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
    // Armed before the question, because AskYesNo returns only once the box is closed; the zero
    // delay lets it fire as soon as the box's event loop runs.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = {box->windowTitle().toStdString(), box->text().toStdString(),
                 box->button(QMessageBox::Yes)->text().toStdString(),
                 box->button(QMessageBox::No)->text().toStdString()};
        // Closes the box and so lets AskYesNo below return false; everything read from the box has
        // to be copied before this.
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
    // The English captions come before the catalogue check, so they are tested on every machine;
    // the skip leaves the function.
    EXPECT_EQ(english.yes, "&Yes");
    EXPECT_EQ(english.no, "&No");
    if (!HasQtChineseCatalogue())
        GTEST_SKIP() << "Qt's Chinese catalogue (qt6-translations-l10n, installed by scripts/setup) is not "
                        "on this machine, so Qt's buttons stay in English";
    EXPECT_EQ(chinese.yes, "是(&Y)");
    EXPECT_EQ(chinese.no, "否(&N)");
}

const BoxKey BoxEnter{Qt::Key_Return, "\r"}, BoxEscape{Qt::Key_Escape, "\x1b"}, BoxTab{Qt::Key_Tab, "\t"},
    BoxRight{Qt::Key_Right, ""}, BoxLeft{Qt::Key_Left, ""};

// Asks the Qt dialogs while it is put aside; the rest to the service it replaced.
class KeyedQuestions::Service : public ui::DialogService {
public:
    explicit Service(KeyedQuestions& owner) : owner_(owner) {}
    void Keep(std::unique_ptr<ui::DialogService> others) { others_ = std::move(others); }
    std::unique_ptr<ui::DialogService> Others() { return std::move(others_); }

    void MessageBox(const std::string& caption, const std::string& text) override { others_->MessageBox(caption, text); }
    void ShowMessage(const std::string& text) override { others_->ShowMessage(text); }
    std::optional<std::string> OpenFile(const std::string& filter) override { return others_->OpenFile(filter); }
    std::optional<std::string> SaveFile(const std::string& filter) override { return others_->SaveFile(filter); }
    bool AskYesNo(const std::string& caption, const std::string& text) override
    {
        return InQtBox(text, [&] { return ui::Dialogs().AskYesNo(caption, text); });
    }
    bool ConfirmReplace(const std::string& fileName) override
    {
        return InQtBox(fileName, [&] { return ui::Dialogs().ConfirmReplace(fileName); });
    }

private:
    bool InQtBox(const std::string& text, const std::function<bool()>& ask)
    {
        // The entry has to exist before the box opens, since PressKeys refuses to work without one
        // and adds its results to the last one.
        owner_.asked_.push_back({text, false, {}});
        // With this service still installed, ui::Dialogs() in ask would come straight back here
        // without end. The local pointer also keeps the service alive while its own method runs.
        std::unique_ptr<ui::DialogService> self = ui::InstallDialogs(nullptr);
        const bool yes = ask();
        ui::InstallDialogs(std::move(self));
        owner_.asked_.back().yes = yes;
        return yes;
    }

    KeyedQuestions& owner_;
    std::unique_ptr<ui::DialogService> others_;
};

KeyedQuestions::KeyedQuestions(std::vector<BoxKey> keys) : keys_(std::move(keys))
{
    auto service = std::make_unique<Service>(*this);
    Service* installed = service.get();
    // The replaced service is known only once the new one is installed, so it is handed over
    // through the raw pointer, ownership having moved away.
    installed->Keep(ui::InstallDialogs(std::move(service)));
    QObject::connect(&user_, &QTimer::timeout, [this] { PressKeys(); });
    // A zero interval fires on every turn of whichever event loop is running, the box's included,
    // so each later question is noticed too.
    user_.start(0);
}

KeyedQuestions::~KeyedQuestions()
{
    user_.stop();
    std::unique_ptr<ui::DialogService> self = ui::InstallDialogs(nullptr);
    // The cast relies on this object's own service being the installed one, so whatever a test
    // installs on top must be taken out before.
    ui::InstallDialogs(static_cast<Service&>(*self).Others());
}

void KeyedQuestions::PressKeys()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The timer goes on firing while a box is open, even from within WhileOpen, and answered_
    // stops a second round of keys to the same box. Being a QPointer, it turns null when the box
    // is destroyed, so a new box at the same address still counts as new.
    if (!box || box == answered_ || asked_.empty())
        return;
    answered_ = box;
    const QPointer<QMessageBox> open = box;
    for (const BoxKey& k : keys_) {
        WindowKey(box, k.key, Qt::NoModifier, k.text);
        // A key may close or even destroy the box, hence the guarded pointer. If Tab leaves it
        // open and Enter closes it, openAfterKey ends as {true, false}.
        const bool stillOpen = open && open->isVisible();
        asked_.back().openAfterKey.push_back(stillOpen);
        if (!stillOpen)
            return;
        if (WhileOpen)
            WhileOpen();
    }
    box->button(QMessageBox::No)->click();
}

} // namespace test
