#pragma once
// Plain-colour pictures, grid merges, alpha fixes and colour packing: the core module's
// names for the tool kit's operations, which follow the same rules.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "src/foundation/toolkit/TLTool.h"

namespace SvcModule::Core {

class TLTool {
 public:
  static foundation::Texture2D CreateDummyTexture(int width, int height, engine::Color color) {
    return TLCommon::TLTool::CreateDummyTexture(width, height, color);
  }
  // The screen in pixels.
  static std::pair<float, float> GetScreenPixelSize();
  static void MergeTexture2D(foundation::Texture2D* _this, const std::vector<const foundation::Texture2D*>* textures,
                             int xCount, int yCount) {
    TLCommon::TLTool::MergeTexture2D(_this, textures, xCount, yCount);
  }
  static void ConvertToNonTransparent(foundation::Texture2D* _this) { TLCommon::TLTool::ConvertToNonTransparent(_this); }
  // 0xAARRGGBB.
  static foundation::Color32 UIntToColor(uint32_t color) { return TLCommon::TLTool::UIntToColor(color); }
  static uint32_t ColorToUInt(foundation::Color32 color) { return TLCommon::TLTool::ColorToUInt(color); }
};

}  // namespace SvcModule::Core
