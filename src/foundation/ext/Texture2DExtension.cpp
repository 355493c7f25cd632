#include "src/foundation/ext/Texture2DExtension.h"

#include "engine/core/Console.h"

namespace SvcModule::Utility {

bool Texture2DExtension::Trim(foundation::Texture2D& texture) {
  const int w = texture.width(), h = texture.height();
  auto opaque = [&](int x, int y) { return texture.GetPixel32(x, y).a > 0; };
  auto columnHas = [&](int x) { for (int y = 0; y < h; ++y) if (opaque(x, y)) return true; return false; };
  auto rowHas = [&](int y) { for (int x = 0; x < w; ++x) if (opaque(x, y)) return true; return false; };
  int left = 0;
  while (left < w && !columnHas(left)) ++left;
  if (left == w) {
    engine::Console::LogWarning("Texture2DExtension.Trim : the texture has no visible pixel, nothing to trim");
    return false;
  }
  int right = w - 1;
  while (!columnHas(right)) --right;
  int bottom = 0;
  while (!rowHas(bottom)) ++bottom;
  int top = h - 1;
  while (!rowHas(top)) --top;

  const int cw = right - left + 1, ch = top - bottom + 1;
  auto block = texture.GetPixels(left, bottom, cw, ch);
  texture.Reinitialize(cw, ch, false);
  texture.SetPixels(block);
  return true;
}

}  // namespace SvcModule::Utility
