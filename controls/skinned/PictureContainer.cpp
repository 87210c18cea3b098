/*
 * Keeps pictures with the source string they came from, decodes a chosen GIF frame and finds
 * pictures by source or by item name. New bytes pass through TakeAndDecode, which decodes them and
 * then records the GIF's frame count, screen size and frame offset. DecodeBytes reads frame_, so
 * the frame has to be set before the bytes are taken. SetSource reports each change of source to
 * the owning cache, whose two indexes map strings to places in its list and must stay in step with
 * the pictures.
 */
#include "controls/skinned/PictureContainer.h"

#include "controls/skinned/SkResources.h"
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

namespace {

bool StartsWithNoCase(const std::string& s, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return s.size() >= n && strncasecmp(s.data(), prefix, n) == 0;
}

// The four letters compared are shared by the GIF87a and GIF89a signatures, so both pass. The size
// test keeps memcmp within the data.
bool IsGif(const ui::TBytes& bytes)
{
    return bytes.size() >= 5 && std::memcmp(bytes.data(), "GIF8", 4) == 0;
}

} // namespace

void TMarkupPicture::Assign(ui::TPersistent* source)
{
    Drop();
    frameCount_ = -1;
    frame_ = 1;
    auto* other = dynamic_cast<TMarkupPicture*>(source);
    if (!other || other->Bytes().empty()) {
        // Nothing, another class or an empty picture: no bytes are kept either.
        Clear();
        return;
    }
    stretch_ = other->stretch_;
    // Set ahead of TakeAndDecode below, which decodes this frame and looks up its offset.
    frame_ = other->frame_;
    // Only the ID is taken over; the waiting address stays this picture's own.
    SetSource(other->id_, waitingUrl_);
    TakeAndDecode(other->Bytes());
    Changed();
}

void TMarkupPicture::Draw(ui::TCanvas& canvas, const ui::TRect& rect)
{
    if (stretch_)
        DrawStretched(canvas, rect);
    else
        DrawAt(canvas, rect.Left, rect.Top);  // 96 pixels per inch: the natural size is the pixel size
}

void TMarkupPicture::DrawTiled(ui::TCanvas& canvas, const ui::TRect& area)
{
    if (Empty() || !Decoded())
        return;
    ui::TGraphics graphics(canvas);
    // The last argument is the pattern's origin: for an area at (10, 10) and a frame offset of (3,
    // 2) the tiles start from (13, 12).
    graphics.FillTiled(decoded_, area, {area.Left + frameLeft_, area.Top + frameTop_});
}

void TMarkupPicture::SetFrame(int frame)
{
    const int previous = frame_;
    frame_ = frame;
    // Without bytes the number is just remembered for the next ones taken, and no event is raised.
    if (Bytes().empty())
        return;
    try {
        // Decoding reads frame_, so the new number is stored first and put back if decoding
        // throws.
        TakeAndDecode(Bytes());
    } catch (...) {
        frame_ = previous;
        throw;
    }
    if (OnFrameChange)
        OnFrameChange(this);
}

bool TMarkupPicture::IsGIFFile() const
{
    return IsGif(Bytes());
}

int TMarkupPicture::FrameCount()
{
    return IsGIFFile() ? frameCount_ : -1;
}

int TMarkupPicture::FrameWidth() const
{
    // The screen size is zero for anything but a GIF, and then the decoded picture's own size
    // serves.
    return screenWidth_ ? screenWidth_ : Width();
}

int TMarkupPicture::FrameHeight() const
{
    return screenHeight_ ? screenHeight_ : Height();
}

ui::TGPImage TMarkupPicture::DecodeBytes(const ui::TBytes& bytes) const
{
    if (!IsGif(bytes))
        return DecodeOrRaise(bytes);
    TGifLayout layout;
    if (!WalkGif(bytes, layout))
        throw ui::Exception(kImageInvalidFormat);
    return DecodeOrRaise(GifFromFrame(bytes, layout, frame_));
}

void TMarkupPicture::TakeAndDecode(ui::TBytes bytes)
{
    TGifLayout layout;
    if (IsGif(bytes))
        WalkGif(bytes, layout);  // a GIF that is not well-formed does not decode
    // The base class goes first: if it throws, the frame count, screen size and offsets below keep
    // their old values.
    TDecodedPicture::TakeAndDecode(std::move(bytes));
    frameCount_ = static_cast<int>(layout.Frames.size());
    screenWidth_ = layout.ScreenWidth;
    screenHeight_ = layout.ScreenHeight;
    // Frames count from 1 and the list from 0: frame 3 reads entry 2, while 0 or a negative frame
    // reads entry 0. Past the end, a default TGifFrame supplies the offset.
    const size_t selected = static_cast<size_t>(std::max(frame_, 1) - 1);
    const TGifFrame shown = selected < layout.Frames.size() ? layout.Frames[selected] : TGifFrame{};
    frameLeft_ = shown.Left;
    frameTop_ = shown.Top;
}

void TMarkupPicture::LoadFromURL(const std::string& url)
{
    if (StartsWithNoCase(url, "RES://")) {
        SetSource(url, waitingUrl_);
        if (url.size() > 6)
            LoadFromResourceName(url.substr(6));
    } else if (StartsWithNoCase(url, "FILE://")) {
        SetSource(url, waitingUrl_);
        if (url.size() > 7)
            LoadFromFile(url.substr(7));
    } else if (!asyncLoading_) {
        // Without asynchronous loading the address becomes both the ID and the waiting address;
        // the branch below leaves the ID alone.
        SetSource(url, url);
    } else if (!downloading_) {
        // No download is made: the picture stays empty and waits for good.
        SetSource(id_, url);
        downloading_ = true;
    }
}

void TMarkupPicture::SetSource(std::string id, std::string waitingUrl)
{
    // After the two swaps the parameters hold the old strings, which the cache needs to find the
    // entries to move.
    std::swap(id_, id);
    std::swap(waitingUrl_, waitingUrl);
    if (cache_)
        cache_->SourceChanged(*this, id, waitingUrl);
}

void TMarkupPicture::LoadFromResourceName(const std::string& name)
{
    ui::TBytes bytes;
    if (!FindSkResource(name, bytes))
        return;
    ui::TMemoryStream stream;
    stream.SetBytes(std::move(bytes));
    LoadFromStream(stream);
}

TMarkupPicture* TMarkupPictureCache::AddPicture()
{
    items_.push_back(std::make_unique<TMarkupPicture>());
    TMarkupPicture* picture = items_.back().get();
    picture->cache_ = this;
    picture->slot_ = items_.size() - 1;
    // A new picture has an empty ID and waiting address, and is indexed under those at once
    // because Rekey expects to find its slot under the old key.
    byId_[picture->id_].insert(picture->slot_);
    byWaiting_[picture->waitingUrl_].insert(picture->slot_);
    return picture;
}

void TMarkupPictureCache::ClearPictures()
{
    // Slots are places in items_, so the indexes have to be emptied with it; a leftover slot would
    // point past the end or at a later picture.
    items_.clear();
    byId_.clear();
    byWaiting_.clear();
}

TMarkupPicture* TMarkupPictureCache::First(const TIndex& index, const std::string& key) const
{
    const auto at = index.find(key);
    // The set is ordered, so its first slot is the picture added earliest. Rekey drops emptied
    // sets, so a key that is found has at least one slot.
    return at == index.end() ? nullptr : items_[*at->second.begin()].get();
}

void TMarkupPictureCache::Rekey(TIndex& index, size_t slot, const std::string& from, const std::string& to)
{
    if (from == to)
        return;
    // Precondition: slot is filed under from, as the iterator is used without a check.
    const auto old = index.find(from);
    old->second.erase(slot);
    if (old->second.empty())
        index.erase(old);
    index[to].insert(slot);
}

void TMarkupPictureCache::SourceChanged(const TMarkupPicture& picture, const std::string& oldId,
                                        const std::string& oldWaiting)
{
    Rekey(byId_, picture.slot_, oldId, picture.id_);
    Rekey(byWaiting_, picture.slot_, oldWaiting, picture.waitingUrl_);
}

TMarkupPicture* TMarkupPictureCache::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return items_[static_cast<size_t>(index)].get();
}

void TPictureItem::Assign(ui::TPersistent* source)
{
    auto* other = dynamic_cast<TPictureItem*>(source);
    if (!other) {
        ui::TCollectionItem::Assign(source);
        return;
    }
    name_ = other->name_;
    tag_ = other->tag_;
    picture_.Assign(&other->picture_);
}

TPictureCollection::TPictureCollection(ui::TPersistent* owner)
    : ui::TCollection([](ui::TCollection* c) { return new TPictureItem(c); }), owner_(owner)
{
}

TMarkupPicture* TPictureContainer::FindPicture(const std::string& name)
{
    for (int i = 0; i < items_.Count(); ++i) {
        TPictureItem* item = items_.Items(i);
        // Comparing the lengths first stops "Logo" from matching "Logo2", as strncasecmp looks at
        // name.size() characters only.
        if (item->Name().size() == name.size() && strncasecmp(item->Name().c_str(), name.c_str(), name.size()) == 0)
            return &item->Picture();
    }
    return nullptr;
}
