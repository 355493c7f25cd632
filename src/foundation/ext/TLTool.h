#pragma once
// Plain-colour pictures, grid merges, alpha fixes and colour packing.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "src/foundation/ext/Texture2D.h"

namespace SvcModule::Core {

class TLTool {
 public:
  // width x height, every pixel `color`, uploaded.
  static foundation::Texture2D CreateDummyTexture(int width, int height, engine::Color color);
  // The screen in pixels.
  static std::pair<float, float> GetScreenPixelSize();
  // Overwrites the whole of `_this` with `textures` laid out on an xCount x yCount grid,
  // the first at the top left, then left to right and row by row downward, each scaled
  // to its cell by nearest sampling; what no texture covers is transparent black.
  // Absent arguments or a grid under 1 x 1 are asserted and change nothing; more
  // textures than cells raise std::out_of_range before anything is written.
  static void MergeTexture2D(foundation::Texture2D* _this, const std::vector<const foundation::Texture2D*>* textures,
                             int xCount, int yCount);
  // Every alpha byte to 255, colours kept, uploaded; an absent texture is asserted.
  static void ConvertToNonTransparent(foundation::Texture2D* _this);
  // 0xAARRGGBB.
  static foundation::Color32 UIntToColor(uint32_t color);
  static uint32_t ColorToUInt(foundation::Color32 color);
};

}  // namespace SvcModule::Core
