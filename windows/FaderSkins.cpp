/*
 * Looks up an embedded skin by exact, case-sensitive name; the first match wins.
 */
#include "windows/FaderSkins.h"

ui::TBytes FaderSkin(const std::string& name)
{
    for (const TEmbeddedFile& f : FaderSkinFiles())
        if (name == f.Name)
            return ui::TBytes(f.Data, f.Data + f.Size);
    return {};
}
