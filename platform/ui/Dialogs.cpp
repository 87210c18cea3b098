#include "platform/ui/Dialogs.h"

#include "platform/ui/Application.h"
#include "platform/ui/MousePress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStringList>

namespace ui {

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

QWidget* DialogOwner()
{
    return QApplication::activeWindow();
}

// Room the title bar takes besides the caption: the window menu and close button, and margins.
constexpr int TitleBarExtra = 120;

// A message box sizes itself to its text; a caption wider than that would be cut in the title bar.
// A spacer across the box's grid makes the box at least as wide as its caption needs.
void FitCaption(QMessageBox& box)
{
    QFont title = box.font();
    title.setBold(true);  // title bars commonly draw their caption bold
    const int needed = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + TitleBarExtra;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// A Yes/No box as the system shows it: it has no Cancel, so only Yes or No answers it. Escape
// does nothing and the window's close button is off (Qt: Escape and closing answer No).
class YesNoBox : public QMessageBox {
public:
    YesNoBox(Icon icon, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(icon, caption, text, Yes | No, owner)
    {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->matches(QKeySequence::Cancel))
            e->accept();
        else
            QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

class QtDialogs : public DialogService {
public:
    void MessageBox(const std::string& caption, const std::string& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, Q(caption), Q(text), QMessageBox::Ok, DialogOwner());
        FitCaption(box);
        box.exec();
    }

    bool AskYesNo(const std::string& caption, const std::string& text) override
    {
        YesNoBox box(QMessageBox::Question, Q(caption), Q(text), DialogOwner());
        box.setDefaultButton(QMessageBox::Yes);
        return Ask(box);
    }

    // Worded as the save dialog words its own question, so it reads (and is translated) the same.
    bool ConfirmReplace(const std::string& fileName) override
    {
        YesNoBox box(QMessageBox::Warning, QFileDialog::tr("Save As"),
                     QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                         .arg(QFileInfo(Q(fileName)).fileName()),
                     DialogOwner());
        box.setDefaultButton(QMessageBox::No);
        return Ask(box);
    }

    void ShowMessage(const std::string& text) override { MessageBox(Application().Title(), text); }

    std::optional<std::string> OpenFile(const std::string& filter) override
    {
        return Chosen(QFileDialog::getOpenFileName(DialogOwner(), QString(), QString(),
                                                   Q(QtFileFilter(filter))));
    }

    std::optional<std::string> SaveFile(const std::string& filter) override
    {
        return Chosen(QFileDialog::getSaveFileName(DialogOwner(), QString(), QString(),
                                                   Q(QtFileFilter(filter))));
    }

private:
    static bool Ask(QMessageBox& box)
    {
        FitCaption(box);
        return box.exec() == QMessageBox::Yes;
    }

    static std::optional<std::string> Chosen(const QString& name)
    {
        if (name.isEmpty())
            return std::nullopt;
        return name.toStdString();
    }
};

struct DialogState {
    QtDialogs qt;
    std::unique_ptr<DialogService> installed;
};

DialogState& State()
{
    static DialogState state;
    return state;
}

} // namespace

DialogService& Dialogs()
{
    // The box takes the mouse: no press begun before it goes on under it.
    CancelPresses();
    DialogState& s = State();
    if (s.installed)
        return *s.installed;
    return s.qt;
}

std::unique_ptr<DialogService> InstallDialogs(std::unique_ptr<DialogService> dialogs)
{
    std::swap(State().installed, dialogs);
    return dialogs;
}

std::string QtFileFilter(const std::string& filter)
{
    const QStringList parts = Q(filter).split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return entries.join(";;").toStdString();
}

} // namespace ui
