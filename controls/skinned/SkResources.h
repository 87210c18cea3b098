#pragma once
// The raw-data resources built into the skinned library, found by name without regard to case as
// the system's resources are: the nine 13 × 13 check-box glyphs of the styled group box ("SKGRPU",
// "SKGRPUH", "SKGRPUD" unchecked, "SKGRPC"... checked, "SKGRPG"... grayed; normal, hot, pressed),
// as BMP files whose bottom-left pixel holds a key colour found nowhere else in them. Pictures
// reach them as "RES://<name>".
#include "platform/ui/Stream.h"

#include <string>

// The resource's bytes; false (and nothing) when there is none of that name.
bool FindSkResource(const std::string& name, ui::TBytes& bytes);

// The key colour of the check-box glyphs.
constexpr uint32_t kGlyphKeyColour = 0xFF00FF;  // magenta, 0xBBGGRR
