/*
 * Installs or removes a single translator for Qt's own texts. The guarded pointer to it doubles as
 * the record of the current language: null means English.
 */
#include "platform/ui/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace ui {

namespace {

struct QtTextState {
    QPointer<QTranslator> chinese; // owned by the application, so it goes with it
};

QtTextState& State()
{
    static QtTextState state;
    return state;
}

} // namespace

void SetQtTextsChinese(bool chinese)
{
    QCoreApplication* app = QCoreApplication::instance();
    QtTextState& s = State();
    if (!app || chinese == !s.chinese.isNull())
        return;
    if (!chinese) {
        QCoreApplication::removeTranslator(s.chinese);
        // Deleting the translator sets the guarded pointer to null by itself.
        delete s.chinese;
        return;
    }
    auto* translator = new QTranslator(app);
    if (!translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The pointer stays null after a failed load, so a later call tries again.
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    s.chinese = translator;
}

} // namespace ui
