#pragma once
// A picture drawn turned (or sheared, or mirrored) by the processor: the software
// renderer's own triangles cost about twenty times as much per pixel. Each pixel of the
// box takes the texel under its centre, so a picture made at the drawn size keeps its
// detail; the edges step like the renderer's own triangles.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

struct PixelsView {
  const uint32_t* pixels = nullptr;  // 0xAARRGGBB, straight alpha, rows top down
  int width = 0, height = 0;
  int pitch = 0;                     // pixels from one row to the next
};

// Fills `out` with box.width x box.height pixels (rows top down, straight alpha): the
// picture placed on the screen by `toScreen` (picture pixels to screen pixels, y down),
// tinted by `tint` (each channel 0..255). Pixels the picture does not cover are clear.
void DrawTurnedPicture(const PixelsView& picture, const Affine2D& toScreen, const PixelBox& box, const uint8_t tint[4],
                       std::vector<uint32_t>& out);

// The columns [first, second) of each row of `box` that the placed picture covers, in
// screen pixels; an empty row has first >= second.
std::vector<std::pair<int, int>> TurnedRows(int pictureWidth, int pictureHeight, const Affine2D& toScreen,
                                            const PixelBox& box);

}  // namespace engine
