#pragma once
// Translation of the serial component's texts through the message catalogue of the text domain
// "serialport" (in "locale" beneath the program's folder). Without a catalogue a text stays as it is.
namespace serial {

const char* SerialText(const char* text);

} // namespace serial
