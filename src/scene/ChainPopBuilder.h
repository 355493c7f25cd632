#pragma once
// Makes the touchable items of a panel pop in row by row: every item grows from nothing,
// the items of one height together, each lower (or higher) row a little later.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace scene {

class ChainPopBuilder : public engine::Component {
 public:
  enum class Y_DIRECTION { UP = 0, DOWN = 1 };

  Y_DIRECTION direction = Y_DIRECTION::DOWN;
  float delaySecOnStart = 0;
  float popIntervalSec = 0.03f;
  std::vector<engine::Ref<engine::Object>> ignoreList;
  // Held weakly: an item destroyed meanwhile is skipped.
  std::vector<engine::Ref<engine::Object>> items;

  void Awake() override;
  void OnEnable() override;

  void Init();
  engine::Routine AnimateChainPop();
  // Appends, depth first in child order, every object under (and including) `root` that
  // carries an interface item and is not listed yet.
  void GetUIItem(engine::Object* root);
  void RemoveItemsByIgnoreList();
  // By world height: lowest first when ascending, highest first otherwise.
  void ArrangeItems(bool isAscending);
  bool IsAscending() const { return direction != Y_DIRECTION::DOWN; }
  bool IsSamePositionWithPrevItem(engine::Object* item) const;
  engine::tween::Tween MakeTweener(engine::Object* item);
  static engine::tween::Tween AnimateLikePudding(engine::Object* item);

  // The sequence of the last pop (empty before the first).
  const engine::tween::Tween& sequence() const { return sequence_; }

 private:
  engine::tween::Tween sequence_;
};

}  // namespace scene
