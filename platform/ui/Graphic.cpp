/*
 * Routes picture files through a memory stream.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/ImageDecoder.h"

namespace ui {

void TGraphic::LoadFromFile(const std::string& fileName)
{
    TMemoryStream stream;
    stream.LoadFromFile(fileName, kMaxImageFileBytes);
    LoadFromStream(stream);
}

void TGraphic::SaveToFile(const std::string& fileName)
{
    // Encoded completely in memory first, so an exception from SaveToStream leaves an existing
    // file untouched.
    TMemoryStream stream;
    SaveToStream(stream);
    stream.SaveToFile(fileName);
}

void TGraphic::Changed()
{
    if (OnChange)
        OnChange(this);
}

} // namespace ui
