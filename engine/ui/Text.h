#pragma once
// Text laid inside the rectangle: aligned to one of its nine points, wrapped at its
// width (unless wrap is off), drawn through a text mesh on the object. Link tags in the
// text are taken out of what is shown and can be found again under a pointer.
// Layout asks for the unwrapped width and the height wrapped at the current width.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RendererGraphic.h"
#include "engine/ui/TextLink.h"

namespace engine::ui {

class Text : public RendererGraphic<TextMesh> {
 public:
  std::string font = "Sans";
  float fontSize = 14;  // canvas units: the height of one line
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  const std::string& shownText() const { return shown_; }
  const std::vector<TextLink>& links() const { return links_; }
  // The index of the link under the screen point seen through `camera` (null: the
  // canvas's own), or -1.
  int FindIntersectingLink(Vec2 screenPx, Camera* camera) const;
  // Its id, or empty.
  std::string LinkAt(Vec2 screenPx, Camera* camera) const;

  float preferredWidth() const override;
  float preferredHeight() const override;

  TextMesh* textMesh() const { return ownRenderer(); }

 protected:
  void Shape(TextMesh& mesh, Vec2 shift) const override;

 private:
  // Measuring draws the glyphs: the last measure is kept for as long as what it measured.
  struct Measured {
    std::string text, font;
    float size = -1, wrap = -1, spacing = -1;
    const void* material = nullptr;
    Vec2 block;
    bool Matches(const TextMesh& m) const;
  };
  Vec2 MeasureBlock(const TextMesh& style, Measured& cache) const;

  std::string text_;
  std::string shown_;
  std::vector<TextLink> links_;
  mutable Measured unwrapped_, wrapped_;
};

}  // namespace engine::ui
