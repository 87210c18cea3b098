// Where the mark-up renderer finds the pictures its tags name.
#include <memory>

#include "controls/skinned/MarkupDraw.h"
#include "controls/skinned/PictureContainer.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/FileIcons.h"
#include "platform/ui/ImageList.h"

namespace {

// Transparent pixels of a list picture copied to a bitmap are keyed by a colour lists do not use.
constexpr ui::TColor ListKey = ui::RGB(255, 0, 255);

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

// "IDX:n": picture n of the image list, when the list has it.
TMarkupImage ListPicture(ui::TCustomImageList* list, const std::string& number)
{
    if (!list || number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos)
        return {};
    const int index = std::stoi(number);
    if (index >= list->Count())
        return {};
    return {list->Width(), list->Height(), true, [list, index](ui::TCanvas& canvas, const ui::TRect& r) {
                if (r.Width() == list->Width() && r.Height() == list->Height()) {
                    list->Draw(canvas, r.Left, r.Top, index);
                    return;
                }
                // Printed: the picture copied to a bitmap, stretched by the printer's factor.
                ui::TBitmap copy(list->Width(), list->Height());
                copy.Canvas().Brush().SetColor(ListKey);
                copy.Canvas().FillRect(ui::Rect(0, 0, list->Width(), list->Height()));
                list->Draw(copy.Canvas(), 0, 0, index);
                copy.SetTransparent(true);
                copy.SetTransparentColor(ListKey);
                canvas.StretchDraw(r, copy);
            }};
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

// A container's or the cache's picture: at its own size (a GIF frame at its offset) or stretched
// to the size the mark-up asks for, or tiled.
TMarkupImage Picture(TMarkupPicture* picture)
{
    if (!picture || picture->Empty() || picture->Width() <= 0 || picture->Height() <= 0)
        return {};
    return {picture->Width(), picture->Height(), false,
            [picture](ui::TCanvas& canvas, const ui::TRect& r) {
                const int w = picture->Width(), h = picture->Height();
                if (r.Width() == w && r.Height() == h) {
                    picture->Draw(canvas, ui::Bounds(r.Left + picture->FrameLeft(), r.Top + picture->FrameTop(), w, h));
                    return;
                }
                picture->SetStretch(true);
                picture->Draw(canvas, r);
            },
            [picture](ui::TCanvas& canvas, const ui::TRect& area) { picture->DrawTiled(canvas, area); }};
}

// The cache's picture of a URL, added and loaded when it has none. A web address never loads, so
// its picture gets no ID; it is found again by the address it waits for, and not added anew at
// every paint.
TMarkupPicture* CachedPicture(TMarkupPictureCache& cache, const std::string& url)
{
    if (TMarkupPicture* found = cache.FindPicture(url))
        return found;
    if (TMarkupPicture* waiting = cache.FindWaiting(url))
        return waiting;
    cache.AddPicture()->LoadFromURL(url);
    return cache.FindPicture(url);
}

} // namespace

TMarkupImage FindMarkupPicture(const TMarkupParams& params, const std::string& source)
{
    if (StartsUpper(source, "IDX:"))
        return ListPicture(params.Images, source.substr(4));
    if (StartsUpper(source, "SSYS:"))
        return SystemIcon(source.substr(5), 16);
    if (StartsUpper(source, "LSYS:"))
        return SystemIcon(source.substr(5), 32);
    if (source.find(':') == std::string::npos)
        return params.PictureContainer ? Picture(params.PictureContainer->FindPicture(source)) : TMarkupImage{};
    if (source.find("://") != std::string::npos && params.PictureCache)
        return Picture(CachedPicture(*params.PictureCache, source));
    return {};
}
