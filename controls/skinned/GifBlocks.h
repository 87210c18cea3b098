#pragma once
// A bounds-checked walk over the blocks of a GIF file (header, colour tables, extensions with their
// sub-blocks, image descriptors, trailer), and the copy of a GIF that starts at one of its frames.
// Every image descriptor is a frame, with or without a graphic control extension before it.
#include "platform/ui/Stream.h"

#include <cstdint>
#include <vector>

struct TGifFrame {
    size_t Start = 0;       // its graphic control extension, or the descriptor when it has none
    size_t Descriptor = 0;  // the image descriptor's 0x2C
    size_t End = 0;         // just after its image data
    uint16_t Left = 0, Top = 0, Width = 0, Height = 0;
};

struct TGifLayout {
    uint16_t ScreenWidth = 0;
    uint16_t ScreenHeight = 0;
    std::vector<TGifFrame> Frames;
};

// True when the bytes are a well-formed GIF up to and including its trailer.
bool WalkGif(const ui::TBytes& bytes, TGifLayout& layout);

// The GIF with everything before its first frame, then the frames from number `frame` (1-based)
// on, then the trailer: its first image is that frame.
ui::TBytes GifFromFrame(const ui::TBytes& bytes, const TGifLayout& layout, int frame);
