// Where the mark-up renderer finds the pictures its tags name.
#include <memory>

#include "controls/skinned/MarkupDraw.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/FileIcons.h"

namespace {

bool StartsUpper(const std::string& s, const char* prefix)
{
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= s.size())
            return false;
        const char c = s[i] >= 'a' && s[i] <= 'z' ? char(s[i] - 'a' + 'A') : s[i];
        if (c != prefix[i])
            return false;
    }
    return true;
}

// "SSYS:name" (16 pixels) and "LSYS:name" (32): the desktop's icon for the file or file type.
TMarkupImage SystemIcon(const std::string& name, int size)
{
    auto icon = std::make_shared<ui::TBitmap>();
    if (!ui::FileIcon(name, size, *icon) || icon->Empty())
        return {};
    return {icon->Width(), icon->Height(), true,
            [icon](ui::TCanvas& canvas, const ui::TRect& r) { canvas.StretchDraw(r, *icon); }};
}

} // namespace

TMarkupImage FindMarkupPicture(const TMarkupParams&, const std::string& source)
{
    if (StartsUpper(source, "SSYS:"))
        return SystemIcon(source.substr(5), 16);
    if (StartsUpper(source, "LSYS:"))
        return SystemIcon(source.substr(5), 32);
    return {};
}
