#pragma once
// Minimal stand-ins for the communication window's controls until the window is built from real
// controls: they keep exactly what the link writes into them and what tests read back.
#include <string>
#include <vector>

// A list box: its lines and the selected line (-1 none). The horizontal scroll range that follows
// the widest line needs font metrics and comes with the real list box.
class LogListStandIn {
public:
    std::vector<std::string> Items;
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index) { itemIndex_ = index; }

private:
    int itemIndex_ = -1;
};

// An edit: its text.
class EditStandIn {
public:
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }

private:
    std::string text_;
};
