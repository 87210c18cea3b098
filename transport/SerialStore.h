#pragma once
// What the store and load of a serial port's settings need of an ini file and of a registry key.
// This system stores no settings of its own; the operations belong to the component.
#include <cstdint>
#include <string>

// An ini file: sections of named text and integer values; a missing value reads as the default.
class TSerialIniFile {
public:
    virtual ~TSerialIniFile() = default;
    virtual std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) = 0;
    virtual void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) = 0;
    virtual int32_t ReadInteger(const std::string& Section, const std::string& Ident, int32_t Default) = 0;
    virtual void WriteInteger(const std::string& Section, const std::string& Ident, int32_t Value) = 0;
};

// An open registry key: a missing text value reads as empty, a missing integer value raises.
class TSerialRegistry {
public:
    virtual ~TSerialRegistry() = default;
    virtual std::string ReadString(const std::string& Name) = 0;
    virtual void WriteString(const std::string& Name, const std::string& Value) = 0;
    virtual int32_t ReadInteger(const std::string& Name) = 0;
    virtual void WriteInteger(const std::string& Name, int32_t Value) = 0;
};
