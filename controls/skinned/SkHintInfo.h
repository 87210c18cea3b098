#pragma once
// TSkHintInfo: the rich hint content a glass button carries (a title, lines of notes, a picture,
// whether to point to help). Nothing in the program shows it; it is kept and copied.
#include "controls/skinned/SkPicture.h"
#include "platform/ui/Strings.h"

#include <string>

class TSkHintInfo : public ui::TPersistent {
public:
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    ui::TStrings& Notes() { return notes_; }
    void SetNotes(const ui::TStrings& notes) { notes_.Assign(notes); }
    TSkPicture& Picture() { return picture_; }
    void SetPicture(TSkPicture* picture) { picture_.Assign(picture); }
    bool ShowHelp() const { return showHelp_; }
    void SetShowHelp(bool show) { showHelp_ = show; }
    // The wide-character forms of title and notes (UTF-8 here, like every string).
    const std::string& WideTitle() const { return wideTitle_; }
    void SetWideTitle(const std::string& title) { wideTitle_ = title; }
    const std::string& WideNotes() const { return wideNotes_; }
    void SetWideNotes(const std::string& notes) { wideNotes_ = notes; }

    // From another TSkHintInfo all six; from anything else nothing.
    void Assign(ui::TPersistent* source) override;

private:
    TSkPicture picture_;
    bool showHelp_ = false;
    ui::TStringList notes_;
    std::string title_;
    std::string wideTitle_;
    std::string wideNotes_;
};
