/*
 * Keeps the language setting and offers small text functions built on it or on plain strings. The
 * bilingual functions take the language as an argument and do not read the shared TextState
 * themselves, so the caller decides which one applies.
 */
#include "model/TextHelpers.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Strings.h"

namespace {

// Built on first use, so it can be called during static initialisation too.
TextState& Instance()
{
    static TextState state;
    return state;
}

constexpr int32_t Chinese = 1;

} // namespace

TextState& Texts()
{
    return Instance();
}

void ResetTextState()
{
    // Assigns into the existing object, so references obtained from Texts() stay valid.
    Instance() = TextState{};
}

void ShowBilingualMessage(const std::string& chinese, const std::string& english, int32_t language)
{
    ui::Dialogs().ShowMessage(language == Chinese ? chinese : english);
}

void SetBilingualText(ui::TObject* control, int32_t language, const std::string& english,
                      const std::string& chinese)
{
    const std::string& shown = language == Chinese ? chinese : english;
    const std::string& other = language == Chinese ? english : chinese;
    if (auto* item = dynamic_cast<ui::TMenuItem*>(control)) {
        item->SetCaption(shown);
        item->SetHint(other);
    } else if (ui::Is<ui::TCustomLabel>(control) || ui::Is<ui::TStaticText>(control)) {
        auto* c = dynamic_cast<ui::TControl*>(control);
        c->SetCaption(shown);
        c->SetHint(other);
    }
}

// Filters without checking the order: "1-2.5dB" becomes "1-2.5", so the caller must still test for
// a number.
std::string KeepNumeric(const std::string& text)
{
    std::string kept;
    for (char ch : text)
        if (ch == '-' || ch == '.' || (ch >= '0' && ch <= '9'))
            kept += ch;
    return kept;
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
std::unique_ptr<ui::TStringList> SplitText(const std::string& text, char delimiter)
{
    auto pieces = std::make_unique<ui::TStringList>();
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            pieces->Add(text.substr(start));
            return pieces;
        }
        pieces->Add(text.substr(start, end - start));
        // After a final delimiter this equals the text length, which find and substr both accept;
        // the last piece is then empty.
        start = end + 1;
    }
}

void SetEditCentered(ui::TObject* control)
{
    if (auto* edit = dynamic_cast<ui::TCustomEdit*>(control))
        edit->SetAlignment(ui::taCenter);
}
