#pragma once
// The gain faders' skins: the PNG files of windows/skins (drawn by scripts/make-fader-skins),
// built into the program by cmake/embed.cmake.
#include "platform/ui/Stream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TEmbeddedFile {
    const char* Name;
    const uint8_t* Data;
    size_t Size;
};

const std::vector<TEmbeddedFile>& FaderSkinFiles();

// The bytes of the skin file of that name ("thumb.png"), empty when there is none.
ui::TBytes FaderSkin(const std::string& name);
