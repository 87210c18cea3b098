#pragma once
// Output names are bytes, one per character: byte b stands for the character of code b. The
// edits hold UTF-8 text, so a name goes into an edit and comes back through these two mappings,
// and bytes the user did not touch come back unchanged, whatever they are.
#include <string>

// The text (UTF-8) that shows the bytes.
std::string NameBytesToText(const std::string& bytes);
// The bytes of a text: each character below 256 as one byte; any other character is dropped.
std::string NameTextToBytes(const std::string& text);
