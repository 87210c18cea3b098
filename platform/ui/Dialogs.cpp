#include "platform/ui/Dialogs.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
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

class QtDialogs : public DialogService {
public:
    void MessageBox(const std::string& caption, const std::string& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, Q(caption), Q(text), QMessageBox::Ok, DialogOwner());
        box.exec();
    }

    bool AskYesNo(const std::string& caption, const std::string& text) override
    {
        QMessageBox box(QMessageBox::Question, Q(caption), Q(text),
                        QMessageBox::Yes | QMessageBox::No, DialogOwner());
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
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
