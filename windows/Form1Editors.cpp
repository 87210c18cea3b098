// The main window's buttons and menu items that open the other windows.
#include "windows/Form1.h"

#include "windows/Windows.h"

#include "link/Form9.h"
#include "link/LinkData.h"

namespace {

// Opens the named editor unless the security lock refuses it.
void OpenLockedEditor(const char* window)
{
    if (CheckSecurityLock(Link().LinkState))
        TForm1::OpenWindow(WindowNamed(window));
}

} // namespace

void TForm1::ConnectEditorButtons()
{
    const struct {
        const char* window;
        std::initializer_list<TSkGlassButton*> buttons;
    } editors[] = {
        {"Form11",
         {GainBtn, SkGlassButton2, SkGlassButton6, SkGlassButton10, SkGlassButton14, SkGlassButton16, SkGlassButton21,
          SkGlassButton25, SkGlassButton29, SkGlassButton33, SkGlassButton37, SkGlassButton41}},
        {"Form6",
         {DelayBtn, SkGlassButton5, SkGlassButton9, SkGlassButton13, SkGlassButton17, SkGlassButton20, SkGlassButton24,
          SkGlassButton28, SkGlassButton32, SkGlassButton36, SkGlassButton40, SkGlassButton44}},
        {"Form8",
         {GEQBtn, SkGlassButton3, SkGlassButton7, SkGlassButton11, PEQBtn, SkGlassButton18, SkGlassButton22,
          SkGlassButton26, SkGlassButton30, SkGlassButton34, SkGlassButton38, SkGlassButton42}},
        {"Form2",
         {HLPBtn1, SkGlassButton4, SkGlassButton8, SkGlassButton12, SkGlassButton15, SkGlassButton45, SkGlassButton46,
          SkGlassButton47}},
        {"Form7",
         {LimitBtn, SkGlassButton19, SkGlassButton23, SkGlassButton27, SkGlassButton31, SkGlassButton35,
          SkGlassButton39, SkGlassButton43}},
    };
    for (const auto& editor : editors)
        for (TSkGlassButton* button : editor.buttons)
            button->OnClick = [window = editor.window](ui::TObject*) { OpenLockedEditor(window); };
    N10->OnClick = [](ui::TObject*) { OpenLockedEditor("Form14"); };
    N3->OnClick = [](ui::TObject*) { OpenWindow(WindowNamed("Form12")); };
}
