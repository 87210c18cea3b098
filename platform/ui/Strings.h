#pragma once
// TStrings: an ordered list of UTF-8 strings (the lines of a memo, the items of a list or combo box).
// TStringList keeps its strings itself; the controls keep theirs in their widgets.
#include "platform/ui/Component.h"

#include <string>
#include <vector>

namespace ui {

class TStrings : public TObject {
public:
    virtual int Count() const = 0;
    // Safe access: an index outside 0 .. Count() - 1 reads an empty string and writes nothing.
    std::string Strings(int index) const;
    void SetStrings(int index, const std::string& s);
    std::string operator[](int index) const { return Strings(index); }

    int Add(const std::string& s);  // returns the new index
    void Insert(int index, const std::string& s);
    void Delete(int index);
    virtual void Clear() = 0;
    int IndexOf(const std::string& s) const;  // -1 when absent
    void Assign(const TStrings& other);
    void AddStrings(const TStrings& other);
    std::vector<std::string> ToVector() const;
    // The data an item carries (nullptr: none). A list that keeps no data (TStringList) reads
    // nullptr and keeps nothing.
    TObject* Objects(int index) const;
    void SetObjects(int index, TObject* data);
    int AddObject(const std::string& s, TObject* data);  // returns the new index

    // All lines, each followed by a line break ("\r\n" as the class library writes it); setting it
    // splits at "\r\n", "\n" or "\r".
    std::string Text() const;
    void SetText(const std::string& text);

protected:
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string& s) = 0;
    virtual void InsertItem(int index, const std::string& s) = 0;
    virtual void DeleteItem(int index) = 0;
    virtual TObject* GetObject(int index) const { (void)index; return nullptr; }
    virtual void PutObject(int index, TObject* data) { (void)index, (void)data; }
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    int Count() const override { return static_cast<int>(items_.size()); }
    void Clear() override { items_.clear(); }

protected:
    std::string Get(int index) const override { return items_[static_cast<size_t>(index)]; }
    void Put(int index, const std::string& s) override { items_[static_cast<size_t>(index)] = s; }
    void InsertItem(int index, const std::string& s) override;
    void DeleteItem(int index) override;

private:
    std::vector<std::string> items_;
};

} // namespace ui
