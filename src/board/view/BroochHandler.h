#pragma once
// The gem slots of a brooch: one slot per colour the brooch still wants, filled as groups
// of that colour are cleared beside it. Only lives 3 and 4 have gem layouts.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/board/core/BoardTypes.h"
#include "src/scene/IWidget.h"

namespace board {

class BroochHandler : public engine::Component, public scene::IWidget {
 public:
  // RED 0, YELLOW 1, GREEN 2, BLUE 3, PINK 4, ORANGE 5; RANDOM has no gem.
  static const std::map<BlockColor, int32_t> broochIndex;

  std::vector<engine::Ref<engine::Object>> brooch3;  // gems of the life-3 layout
  std::vector<engine::Ref<engine::Object>> brooch4;  // gems of the life-4 layout
  std::vector<engine::Ref<engine::Object>> currentBrooch;
  std::array<bool, 6> isClear{};
  int32_t life = 0;

  void SetData(int32_t life);
  // True when the gem of that colour was newly filled.
  bool SetColor(BlockColor color);
  bool IsFullColor() const;
  // Every gem in use shown (the mission icon's look).
  void SetFullColor();
  void DoDataExchange() override {}
};

}  // namespace board
