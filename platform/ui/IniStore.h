#pragma once
// Integer values in sections of an ini file: the class library's ini file, and its registry store,
// which here is an ini file of the same key in the user's configuration folder. Failures are not
// reported: reading gives the default, writing does nothing.
#include <memory>
#include <string>

class QSettings;

namespace ui {

class TIniStore {
public:
    explicit TIniStore(const std::string& fileName);
    ~TIniStore();
    TIniStore(const TIniStore&) = delete;
    TIniStore& operator=(const TIniStore&) = delete;

    int ReadInteger(const std::string& section, const std::string& ident, int defaultValue);
    void WriteInteger(const std::string& section, const std::string& ident, int value);

    // The file that stands for a registry key under the current user: the key's path with its
    // separators as underscores, ".ini", in the user's configuration folder (or the folder set
    // by tests).
    static std::string UserStoreFile(const std::string& key);
    static void SetUserStoreFolder(const std::string& folder);  // empty: the user's own

private:
    std::unique_ptr<QSettings> s_;
};

} // namespace ui
