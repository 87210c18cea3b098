#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs) in the program's
// language, from Qt's translation catalogue. The program's own texts are never translated.
namespace ui {

// Chinese puts Qt's Simplified Chinese catalogue in place (when the machine has it, otherwise Qt
// stays in English); English takes it away again. Without a Qt application nothing happens.
// Repeated calls with the same language change nothing.
void SetQtTextsChinese(bool chinese);

} // namespace ui
