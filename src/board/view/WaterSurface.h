#pragma once
// How the water of a board looks: its surface line spans the whole board, and the board's
// cells under it are tinted, so the player sees at a glance which rows rise. It sits on the
// controller's water object, which the controller moves to the water line; each frame it
// sizes the surface to the board's width and tints every cell of the board whose middle
// lies under the surface (none while the line is below the board; never a hole). The tint
// is drawn behind the blocks and over the cells' backing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace board {

class WaterSurface : public engine::Component {
 public:
  static constexpr float kSurfaceHeight = 0.3f;  // board units
  // The depth of the tint in the board's own space: in front of the cells' layer views
  // (0 to -0.09), which draw the cells' backing, and behind the blocks (-0.5 and nearer).
  static constexpr float kTintZ = -0.3f;
  // Whether the board has a cell at (x, y); the board model answers it.
  using IsCell = std::function<bool(int32_t x, int32_t y)>;

  engine::Ref<engine::SpriteRenderer> surface;
  std::vector<engine::Ref<engine::SpriteRenderer>> tints;  // one per cell, column by column
  IsCell isCell;

  // Gives `water` (the controller's water object, a child of the board's parent, which
  // holds the board at its origin) its surface sprite, the cells' tints and this component.
  static WaterSurface* Attach(engine::Object* water, const std::string& collection, IsCell isCell);

  void LateUpdate() override { Fit(); }
  // A hidden water (a level without any) leaves no tinted cell behind.
  void OnDisable() override;
  // Sizes the surface and tints the cells for where the water object stands now.
  void Fit();
};

}  // namespace board
