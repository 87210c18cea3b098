/*
 * Turns name bytes into UTF-8 sequences of one or two bytes and reads them back one whole sequence
 * at a time.
 */
#include "model/NameText.h"

#include <cstdint>

std::string NameBytesToText(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        if (b < 0x80) {
            text += c;
        } else {
            // Byte 0xE9 becomes 0xC3 0xA9: its top two bits go into the lead, its low six into the
            // continuation.
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}

std::string NameTextToBytes(const std::string& text)
{
    std::string bytes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // The length of the UTF-8 sequence that starts here (1 for a stray byte).
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (lead < 0x80) {
            bytes += text[i];
        } else if (lead >= 0xC2 && lead <= 0xC3 && i + 1 < text.size()) {
            // Leads 0xC2 and 0xC3 cover exactly codes 128 to 255.
            bytes += static_cast<char>(((lead & 0x1F) << 6) | (static_cast<uint8_t>(text[i + 1]) & 0x3F));
        }
        i += length;
    }
    return bytes;
}
