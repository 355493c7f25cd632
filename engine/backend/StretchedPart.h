#pragma once
// A part of a picture stretched to a size, as the software renderer's linear filter makes
// the whole: bit for bit the same pixels, without making the rest. A copy that reaches far
// past the screen then costs what shows of it, not the whole stretched picture.
#include <cstdint>
#include <vector>

#include "engine/backend/TurnedPicture.h"

namespace engine {

// `source`'s box `from` stretched to width x height; `out` gets the pixels of `part` (a
// box inside width x height), rows top down. False when a size is empty or too large
// for the filter, or `part` or `from` are not inside their pictures.
bool StretchedPart(const PixelsView& source, const PixelBox& from, int width, int height, const PixelBox& part,
                   std::vector<uint32_t>& out);

}  // namespace engine
