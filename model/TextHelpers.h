#pragma once
// Bilingual texts and typed-text helpers shared by the model, the link and the windows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class TObject;
class TStringList;
}

// The language flag: 1 Chinese, any other value English. Touched by the window thread only.
struct TextState {
    int32_t Language = 1;
};

// The one instance. Tests put a fresh one in place with ResetTextState().
TextState& Texts();
void ResetTextState();

// Shows the Chinese text when language is 1, the English one otherwise, as a plain message.
void ShowBilingualMessage(const std::string& chinese, const std::string& english, int32_t language);

// For a label, a static text or a menu item: Caption := the text of the language, Hint := the
// other one. Other controls are left alone.
void SetBilingualText(ui::TObject* control, int32_t language, const std::string& english,
                      const std::string& chinese);

// The characters "-", "." and "0" to "9" of text, in their order.
std::string KeepNumeric(const std::string& text);

// The pieces of text between the occurrences of delimiter; n delimiters give n + 1 pieces.
std::unique_ptr<ui::TStringList> SplitText(const std::string& text, char delimiter);

// Centres the text of an edit; other controls are left alone.
void SetEditCentered(ui::TObject* control);
