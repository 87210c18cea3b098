/*
 * Holds a path, a registry key with access rights, a folder and an encoding as plain values. The
 * setters share one template, which compares before it stores and marks the object for reopening
 * only on a real change.
 */
#pragma once
// TFrRegIniFile: names where a frame controller's settings could be kept. Nothing in the program
// reads or writes them, so it holds its properties only; every change asks for the store to be
// opened again.
#include "platform/ui/Component.h"

#include <cstdint>
#include <string>

enum TFrPathType : uint8_t { ptIniFile, ptRegistry };
enum TFrRegKey : uint8_t { hkeyClassesRoot, hkeyCurrentUser, hkeyLocalMachine, hkeyUsers, hkeyPerformanceData,
                           hkeyCurrentConfig, hkeyDynData };
// These are bit positions for TFrRegAccess, not masks, so each must be shifted before combining:
// keyRead with keyWrite is (1u << 6) | (1u << 7) = 192. The ten values fit in its 16 bits.
enum TFrRegAccessKey : uint8_t { keyQueryValue, keySetValue, keyCreateSubKey, keyEnumerateSubKeys, keyNotify,
                                 keyCreateLink, keyRead, keyWrite, keyExecute, keyAllAccess };
using TFrRegAccess = uint16_t;
enum TFrSpecialFolder : uint8_t { sfNone, sfUserAppDataRoaming, sfUserAppDataLocal, sfUserDocuments, sfProgramData };
enum TFrIniFileEncoding : uint8_t { feDefault, feUTF8, feUnicode };

class TFrRegIniFile : public ui::TComponent {
public:
    using ui::TComponent::TComponent;

    const std::string& Path() const { return path_; }
    void SetPath(const std::string& v) { Set(path_, v); }
    TFrPathType PathType() const { return pathType_; }
    void SetPathType(TFrPathType v) { Set(pathType_, v); }
    TFrRegKey RegKey() const { return regKey_; }
    void SetRegKey(TFrRegKey v) { Set(regKey_, v); }
    TFrRegAccess RegAccess() const { return regAccess_; }
    void SetRegAccess(TFrRegAccess v) { Set(regAccess_, v); }
    TFrSpecialFolder SpecialFolder() const { return specialFolder_; }
    void SetSpecialFolder(TFrSpecialFolder v) { Set(specialFolder_, v); }
    TFrIniFileEncoding FileEncoding() const { return fileEncoding_; }
    void SetFileEncoding(TFrIniFileEncoding v) { Set(fileEncoding_, v); }
    bool ReopenNeeded() const { return reopen_; }

private:
    // Setting an equal value leaves reopen_ untouched.
    template <class T>
    void Set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        reopen_ = true;
    }
    std::string path_;
    TFrPathType pathType_ = ptIniFile;
    TFrRegKey regKey_ = hkeyCurrentUser;
    // Bit 9 alone, that is 512.
    TFrRegAccess regAccess_ = 1u << keyAllAccess;
    TFrSpecialFolder specialFolder_ = sfNone;
    TFrIniFileEncoding fileEncoding_ = feDefault;
    // Starts true, so ReopenNeeded holds before the first change as well.
    bool reopen_ = true;
};
