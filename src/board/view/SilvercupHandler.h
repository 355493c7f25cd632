#pragma once
// The silver cups on a crystal tray: one more cup shows for each remaining life (the
// first cup always shows).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/scene/IWidget.h"

namespace board {

class SilvercupHandler : public engine::Component, public scene::IWidget {
 public:
  std::vector<engine::Ref<engine::Object>> cups;
  int32_t life = 0;

  void SetData(int32_t life);
  void DoDataExchange() override;
};

}  // namespace board
