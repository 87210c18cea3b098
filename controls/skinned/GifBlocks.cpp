/*
 * Finds where each frame of a GIF begins and ends, and uses those offsets to cut a shorter GIF out
 * of the same bytes. WalkGif moves a Walker from block to block and records a TGifFrame for each
 * image descriptor it gets through. GifFromFrame then copies byte ranges without checking them, so
 * it needs a layout that WalkGif filled successfully from the same bytes.
 */
#include "controls/skinned/GifBlocks.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t kExtension = 0x21, kImage = 0x2C, kTrailer = 0x3B, kGraphicControl = 0xF9;

// A cursor over bytes it does not own, which must outlive it. Byte and Word do not check the
// range: call Has first.
class Walker {
public:
    explicit Walker(const ui::TBytes& bytes) : b_(bytes) {}

    // Comparing n with the size first keeps the subtraction from wrapping below zero.
    bool Has(size_t n) const { return n <= b_.size() && at_ <= b_.size() - n; }
    uint8_t Byte(size_t offset) const { return b_[at_ + offset]; }
    // GIF stores words low byte first: 0x2C, 0x01 reads as 300.
    uint16_t Word(size_t offset) const { return uint16_t(Byte(offset) | Byte(offset + 1) << 8); }
    bool Skip(size_t n)
    {
        if (!Has(n))
            return false;
        at_ += n;
        return true;
    }
    // A colour table of the size the packed flags give, when their top bit says there is one.
    bool SkipColourTable(uint8_t flags) { return !(flags & 0x80) || Skip(size_t(3) << ((flags & 7) + 1)); }
    // Data sub-blocks up to and including the 0 that ends them.
    bool SkipSubBlocks()
    {
        while (Has(1)) {
            const uint8_t size = Byte(0);
            // The length byte counts too, so a block of size 5 moves the cursor by 6.
            if (!Skip(1 + size))
                return false;
            if (size == 0)
                return true;
        }
        return false;
    }
    size_t At() const { return at_; }

private:
    const ui::TBytes& b_;
    size_t at_ = 0;
};

} // namespace

bool WalkGif(const ui::TBytes& bytes, TGifLayout& layout)
{
    layout = TGifLayout();
    Walker w(bytes);
    // 13 bytes are the 6-byte signature and the 7-byte screen descriptor. Four characters are
    // compared so that both GIF87a and GIF89a pass.
    if (!w.Has(13) || std::memcmp(bytes.data(), "GIF8", 4) != 0)
        return false;
    layout.ScreenWidth = w.Word(6);
    layout.ScreenHeight = w.Word(8);
    const uint8_t flags = w.Byte(10);
    if (!w.Skip(13) || !w.SkipColourTable(flags))
        return false;
    size_t frameStart = 0;
    bool pendingControl = false;
    while (w.Has(1)) {
        const size_t here = w.At();
        switch (w.Byte(0)) {
        case kExtension:
            if (!w.Has(2))
                return false;
            // The first graphic control since the last image marks the frame's start. Extensions
            // between it and the image thus stay inside the frame.
            if (w.Byte(1) == kGraphicControl && !pendingControl) {
                frameStart = here;
                pendingControl = true;
            }
            if (!w.Skip(2) || !w.SkipSubBlocks())
                return false;
            break;
        case kImage: {
            if (!w.Has(10))
                return false;
            TGifFrame frame;
            frame.Start = pendingControl ? frameStart : here;
            frame.Descriptor = here;
            frame.Left = w.Word(1);
            frame.Top = w.Word(3);
            frame.Width = w.Word(5);
            frame.Height = w.Word(7);
            const uint8_t local = w.Byte(9);
            // Descriptor, local colour table, the LZW code size, then the image data.
            if (!w.Skip(10) || !w.SkipColourTable(local) || !w.Skip(1) || !w.SkipSubBlocks())
                return false;
            frame.End = w.At();
            layout.Frames.push_back(frame);
            pendingControl = false;
            break;
        }
        case kTrailer:
            // A graphic control with no image after it makes the file invalid. Bytes after the
            // trailer are not looked at.
            return !pendingControl;
        default:
            return false;
        }
    }
    return false;  // no trailer
}

ui::TBytes GifFromFrame(const ui::TBytes& bytes, const TGifLayout& layout, int frame)
{
    if (layout.Frames.empty())
        return bytes;
    // These leading bytes hold the screen size and the global colour table, which later frames may
    // need.
    const size_t first = layout.Frames.front().Start;
    ui::TBytes copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(first));
    // Numbers below 1 count as 1. Of three frames, number 2 copies from the end of frame 1 to the
    // end of frame 3. A number past the last copies no frame.
    for (size_t i = static_cast<size_t>(std::max(frame, 1) - 1); i < layout.Frames.size(); ++i) {
        // Each frame with what lies between it and the previous one (comments, loop counts).
        const size_t from = i == 0 ? first : layout.Frames[i - 1].End;
        copy.insert(copy.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from),
                    bytes.begin() + static_cast<std::ptrdiff_t>(layout.Frames[i].End));
    }
    copy.push_back(kTrailer);
    return copy;
}
