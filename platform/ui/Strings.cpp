/*
 * Implements the shared operations of a string list on a few virtual primitives, so each kind of
 * list supplies only its storage. Methods that take an index from the caller check it first,
 * because the primitives use it unchecked. Adding, assigning and splitting text all go through
 * Add, one string at a time.
 */
#include "platform/ui/Strings.h"

namespace ui {

std::string TStrings::Strings(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return Get(index);
}

void TStrings::SetStrings(int index, const std::string& s)
{
    if (index >= 0 && index < Count())
        Put(index, s);
}

int TStrings::Add(const std::string& s)
{
    const int index = Count();
    InsertItem(index, s);
    return index;
}

void TStrings::Insert(int index, const std::string& s)
{
    // Unlike the other checks this one admits Count() itself, which appends.
    if (index >= 0 && index <= Count())
        InsertItem(index, s);
}

void TStrings::Delete(int index)
{
    if (index >= 0 && index < Count())
        DeleteItem(index);
}

TObject* TStrings::Objects(int index) const
{
    return index >= 0 && index < Count() ? GetObject(index) : nullptr;
}

void TStrings::SetObjects(int index, TObject* data)
{
    if (index >= 0 && index < Count())
        PutObject(index, data);
}

int TStrings::AddObject(const std::string& s, TObject* data)
{
    const int index = Add(s);
    PutObject(index, data);
    return index;
}

int TStrings::IndexOf(const std::string& s) const
{
    // Compares exactly, case included; among duplicates the first one wins.
    for (int i = 0; i < Count(); ++i)
        if (Get(i) == s)
            return i;
    return -1;
}

void TStrings::Assign(const TStrings& other)
{
    // Clearing would otherwise empty the source before it is copied.
    if (&other == this)
        return;
    Clear();
    AddStrings(other);
}

void TStrings::AddStrings(const TStrings& other)
{
    // Works from a snapshot, so a list added to itself is doubled once instead of chasing its own
    // growing Count().
    const std::vector<std::string> lines = other.ToVector();
    for (const std::string& s : lines)
        Add(s);
}

std::vector<std::string> TStrings::ToVector() const
{
    std::vector<std::string> v;
    for (int i = 0; i < Count(); ++i)
        v.push_back(Get(i));
    return v;
}

std::string TStrings::Text() const
{
    std::string text;
    for (int i = 0; i < Count(); ++i)
        text += Get(i) + "\r\n";
    return text;
}

void TStrings::SetText(const std::string& text)
{
    Clear();
    size_t start = 0;
    // A break at the very end adds no empty line, so the output of Text() splits back into the
    // same strings if none contains a break. A blank line in the middle is kept as an empty
    // string.
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        Add(text.substr(start, end - start));
        // Steps over the second character of a "\r\n" pair, which would otherwise count as
        // another, empty line.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

void TStringList::InsertItem(int index, const std::string& s)
{
    items_.insert(items_.begin() + index, s);
}

void TStringList::DeleteItem(int index)
{
    items_.erase(items_.begin() + index);
}

} // namespace ui
