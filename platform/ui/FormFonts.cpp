#include "platform/ui/FormFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <array>
#include <vector>

namespace ui {

namespace {

struct FontFiles {
    const char* family;
    std::vector<const char*> files; // the regular face first
};

const std::array<FontFiles, 5> kFontFiles{{
    {"Liberation Sans",
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf"}},
    {"Tahoma", {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}},
    {"MS Sans Serif", {"/usr/share/wine/fonts/ms_sans_serif.ttf"}},
    {"DejaVu Sans",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"}},
    {"WenQuanYi Micro Hei", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}},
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

struct Registry {
    bool registered = false;
    QStringList families; // those whose regular face was registered
};

Registry& State()
{
    static Registry registry;
    return registry;
}

bool Register(const char* file)
{
    return QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0;
}

bool Available(const QString& family)
{
    return State().families.contains(family);
}

} // namespace

void RegisterFormFonts()
{
    Registry& r = State();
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
    QString family = QString::fromStdString(name);
    // Chosen here rather than by the machine's font settings, which would change the advances.
    QFont::HintingPreference hinting = QFont::PreferVerticalHinting;
    for (const Substitute& s : kSubstitutes) {
        if (family.compare(s.name, Qt::CaseInsensitive) == 0 && Available(s.family)) {
            family = s.family;
            hinting = s.hinting;
        }
    }
    QStringList families{family};
    if (Available(kCjkFamily))
        families << kCjkFamily;
    QFont font;
    font.setFamilies(families);
    font.setHintingPreference(hinting);
    return font;
}

} // namespace ui
