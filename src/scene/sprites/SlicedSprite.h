#pragma once
// The toolkit's sliced sprite: a box `dimensions` texture pixels big whose borders (as
// fractions of the sprite) keep their size. Stretched by default; `IsTiled` repeats the
// edges and the centre as whole tiles instead, and `IsFit` then widens the box to the
// next whole number of tiles.
#include "src/scene/sprites/BaseSprite.h"

namespace scene {

class SlicedSprite : public BaseSprite {
 public:
  engine::Vec2 dimensions{50, 50};
  int anchor = 0;  // 0 lower-left ... 4 middle-centre ... 8 upper-right
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  float colliderOffsetZ = 0, colliderExtentZ = 0.5f;

  bool IsTiled() const { return isTiled_; }
  bool IsFit() const { return isFit_; }
  // A new value rebuilds; the same value does nothing.
  void SetIsTiled(bool tiled);
  void SetIsFit(bool fit);

  void Build() override;

 private:
  bool isTiled_ = false;
  bool isFit_ = false;
};

}  // namespace scene
