#include "platform/ui/FormFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

#include <array>
#include <vector>

namespace ui {

namespace {

struct FontFiles {
    const char* family;
    std::vector<const char*> files; // beneath the root, the regular face first
};

const std::array<FontFiles, 5> kFontFiles{{
    {"Liberation Sans",
     {"fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "fonts/truetype/liberation2/LiberationSans-Bold.ttf",
      "fonts/truetype/liberation2/LiberationSans-Italic.ttf",
      "fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf"}},
    {"Tahoma", {"wine/fonts/tahoma.ttf", "wine/fonts/tahomabd.ttf"}},
    {"MS Sans Serif", {"wine/fonts/ms_sans_serif.ttf"}},
    {"DejaVu Sans",
     {"fonts/truetype/dejavu/DejaVuSans.ttf", "fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
      "fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"}},
    {"WenQuanYi Micro Hei", {"fonts/truetype/wqy/wqy-microhei.ttc"}},
}};

struct Substitute {
    const char* name;   // as the forms write it
    const char* family; // same metrics
    // Liberation Sans's own hinting gives whole-pixel advances and stems, as the system's Arial has at
    // the forms' sizes; the others keep their outlines' advances, which full hinting would widen.
    QFont::HintingPreference hinting;
};

const std::array<Substitute, 4> kSubstitutes{{
    {"Arial", "Liberation Sans", QFont::PreferFullHinting},
    {"Tahoma", "Tahoma", QFont::PreferVerticalHinting},
    {"MS Sans Serif", "MS Sans Serif", QFont::PreferVerticalHinting},
    {"Verdana", "DejaVu Sans", QFont::PreferVerticalHinting},
}};

const char* const kCjkFamily = "WenQuanYi Micro Hei";

struct FormFontState {
    std::string root = "/usr/share";
    bool registered = false;
    std::vector<int> fontIds;
    QStringList families; // those whose regular face was registered
    QHash<QString, QString> machineFamilies; // per name without a registered family
};

FormFontState& State()
{
    static FormFontState state;
    return state;
}

bool Register(const char* file)
{
    FormFontState& s = State();
    const QString path = QString::fromStdString(s.root + "/" + file);
    const int id = QFile::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
    if (id >= 0)
        s.fontIds.push_back(id);
    return id >= 0;
}

bool Available(const QString& family)
{
    return State().families.contains(family);
}

// The registered family of the same metrics as the name, or nothing.
const Substitute* RegisteredSubstitute(const QString& name)
{
    for (const Substitute& s : kSubstitutes)
        if (name.compare(s.name, Qt::CaseInsensitive) == 0 && Available(s.family))
            return &s;
    return nullptr;
}

// The family the machine draws the name with: the name itself when installed, else the stand-in its
// font configuration picks (an alias of the same metrics where it knows one).
QString MachineFamily(const QString& name)
{
    QHash<QString, QString>& known = State().machineFamilies;
    auto found = known.constFind(name);
    if (found == known.constEnd())
        found = known.insert(name, QFontInfo(QFont(name)).family());
    return *found;
}

} // namespace

void RegisterFormFonts()
{
    FormFontState& r = State();
    if (r.registered || !QGuiApplication::instance())
        return;
    r.registered = true;
    for (const FontFiles& font : kFontFiles) {
        if (!Register(font.files.front()))
            continue;
        r.families << font.family;
        for (auto file = font.files.begin() + 1; file != font.files.end(); ++file)
            Register(*file);
    }
}

QFont FormFont(const std::string& name)
{
    RegisterFormFonts();
    const QString requested = QString::fromStdString(name);
    QStringList families;
    // Chosen here rather than by the machine's font settings, which would change the advances.
    QFont::HintingPreference hinting = QFont::PreferVerticalHinting;
    if (const Substitute* s = RegisteredSubstitute(requested)) {
        families << s->family;
        hinting = s->hinting;
    } else if (QGuiApplication::instance()) {
        // Resolved before the CJK family is added: Qt takes the next family of the list when the
        // first is not installed, which would draw Latin letters with the CJK font.
        families << MachineFamily(requested);
    } else {
        families << requested;
    }
    if (Available(kCjkFamily) && !families.contains(kCjkFamily))
        families << kCjkFamily;
    QFont font;
    font.setFamilies(families);
    font.setHintingPreference(hinting);
    return font;
}

bool FormFontInstalled(const std::string& name)
{
    RegisterFormFonts();
    const QString requested = QString::fromStdString(name);
    return RegisteredSubstitute(requested) || QFontDatabase::hasFamily(requested);
}

void ResetFormFonts(const std::string& root)
{
    FormFontState& s = State();
    for (int id : s.fontIds)
        QFontDatabase::removeApplicationFont(id);
    s = FormFontState{};
    s.root = root;
}

} // namespace ui
