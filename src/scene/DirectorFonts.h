#pragma once
// The game director's text fonts and materials as the kit reads them: `en` is the
// Latin font, `other` the one with Japanese and Korean glyphs, each with a normal and an
// outlined material. The director sits above the kit, so the game binds where they come
// from; unbound, nothing is there and texts keep their looks.
#include <functional>
#include <memory>

#include "engine/render/FontAsset.h"
#include "engine/render/Material.h"

namespace scene {

struct DirectorFonts {
  std::shared_ptr<engine::FontAsset> en, other;
  std::shared_ptr<engine::Material> en_normal, other_normal, en_outline, other_outline;

  using Source = std::function<const DirectorFonts*()>;
  // Per App, like the director itself.
  static void Bind(Source source);
  static void Unbind() { Bind({}); }
  // The bound fonts, or nullptr.
  static const DirectorFonts* Current();
};

}  // namespace scene
