#pragma once
// One of the two recycled pages of the level map: forty buttons that show the levels of
// page `currentIndex`. The two pages leapfrog each other by two page heights as the list
// scrolls, so however many levels there are only eighty buttons exist.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LevelHandler;

class LevelPageHandler : public engine::Component {
 public:
  static constexpr int kPerPage = 40;
  static constexpr int kColumns = 4;
  static constexpr float kPageHeight = 30;
  static constexpr float kLeapfrog = 60;
  static constexpr float kTopEdge = 40, kBottomEdge = -18;

  std::vector<engine::Ref<LevelHandler>> levels;
  int32_t currentIndex = 0;
  int32_t levelCount = 0;  // the playable levels (N)

  // The page "name" at local (0, y, 0) under `parent` with its forty buttons.
  static LevelPageHandler* Build(engine::Object* parent, const char* name, float y, float rowHeight);

  void ChangePage(int index);
  void Update() override;
  // Brings the page to where the list stands without waiting for a scroll direction.
  void Refresh();

 private:
  void Follow(bool byDirection);
};

}  // namespace game
