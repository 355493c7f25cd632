#include "src/foundation/ext/TLTool.h"

#include <stdexcept>

#include "engine/core/App.h"
#include "src/foundation/core/Tollary/Debugger.h"

namespace SvcModule::Core {

using foundation::Color32;
using foundation::Texture2D;

Texture2D TLTool::CreateDummyTexture(int width, int height, engine::Color color) {
  Texture2D texture(width, height);
  std::vector<Color32> pixels(static_cast<size_t>(texture.width()) * texture.height(), Color32::FromColor(color));
  texture.SetPixels32(pixels);
  texture.Apply();
  return texture;
}

std::pair<float, float> TLTool::GetScreenPixelSize() {
  auto* app = engine::App::TryCurrent();
  if (!app) return {0.0f, 0.0f};
  return {static_cast<float>(app->screenWidth()), static_cast<float>(app->screenHeight())};
}

void TLTool::MergeTexture2D(Texture2D* _this, const std::vector<const Texture2D*>* textures, int xCount, int yCount) {
  Tollary::Diagnostics::Debugger::Assert(_this != nullptr && textures != nullptr);
  if (!_this || !textures) return;
  Tollary::Diagnostics::Debugger::Assert(xCount >= 1 && yCount >= 1, "TLTool.MergeTexture2D : grid under 1 x 1");
  if (xCount < 1 || yCount < 1) return;

  const int W = _this->width(), H = _this->height();
  std::vector<Color32> buffer(static_cast<size_t>(W) * H, Color32{});
  const int cellW = W / xCount, cellH = H / yCount;
  int col = 0, row = 0;
  for (const Texture2D* source : *textures) {
    if (!source) throw std::invalid_argument("TLTool.MergeTexture2D : absent texture in the list");
    const auto& src = source->GetPixels32();
    const int sw = source->width(), sh = source->height();
    int nextCol = col + 1 < xCount ? col + 1 : 0;
    int nextRow = col + 1 < xCount ? row : row + 1;
    for (int l = 0; l < cellH; ++l) {
      for (int k = 0; k < cellW; ++k) {
        int sx = static_cast<int>(static_cast<float>(k * sw) / static_cast<float>(cellW));
        int sy = static_cast<int>(static_cast<float>(l * sh) / static_cast<float>(cellH));
        auto dst = static_cast<int64_t>(static_cast<float>(((yCount - 1 - row) * cellH + l) * W + col * cellW + k));
        if (dst < 0 || dst >= static_cast<int64_t>(buffer.size()))
          throw std::out_of_range("TLTool.MergeTexture2D : more textures than grid cells");
        buffer[static_cast<size_t>(dst)] = src.at(static_cast<size_t>(sy) * sw + sx);
      }
    }
    col = nextCol;
    row = nextRow;
  }
  _this->SetPixels32(buffer);
  _this->Apply();
}

void TLTool::ConvertToNonTransparent(Texture2D* _this) {
  Tollary::Diagnostics::Debugger::Assert(_this != nullptr);
  if (!_this) return;
  auto pixels = _this->GetPixels32();
  for (auto& p : pixels) p.a = 255;
  _this->SetPixels32(pixels);
  _this->Apply();
}

Color32 TLTool::UIntToColor(uint32_t color) {
  return {static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color),
          static_cast<uint8_t>(color >> 24)};
}

uint32_t TLTool::ColorToUInt(Color32 c) {
  return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

}  // namespace SvcModule::Core
