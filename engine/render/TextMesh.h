#pragma once
#include <memory>
#include <string>

#include "engine/render/FontAsset.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

// A line or block of text drawn with a named font. Layout (measuring, wrapping) is the
// back end's, since only it knows the glyphs.
class TextMesh : public Renderer {
 public:
  std::string text;
  std::string font = "Sans";  // a font name the back end knows ("Sans", "Sans Bold", ...)
  float size = 0.5f;          // world height of one line at scale 1
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  float wrapWidth = 0;        // world units; 0: no wrapping
  float lineSpacing = 1;      // multiple of the line height
  Vec2 offset{0, 0};          // where the anchor point sits, local units from the transform

  // The font asset it was given, if any; giving one sets `font` to the asset's family.
  const std::shared_ptr<FontAsset>& fontAsset() const { return fontAsset_; }
  void SetFontAsset(std::shared_ptr<FontAsset> asset) {
    fontAsset_ = std::move(asset);
    if (fontAsset_) font = fontAsset_->font;
  }

 private:
  std::shared_ptr<FontAsset> fontAsset_;
};

}  // namespace engine
