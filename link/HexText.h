#pragma once
// Bytes as the communication window's logs show them: two hex digits each.
#include <cstdint>
#include <string>

// Appends the byte's two hex digits, lower case unless upper.
inline void AppendHex(std::string& text, uint8_t byte, bool upper = false)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    text += digits[byte >> 4];
    text += digits[byte & 15];
}

inline std::string HexByte(uint8_t byte)
{
    std::string text;
    AppendHex(text, byte);
    return text;
}
