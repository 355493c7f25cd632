#pragma once
// The fall-direction arrow of a cell (shown by the level editor).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/foundation/data/CellInfo.h"
#include "src/scene/IWidget.h"

namespace board {

class DirectionHandler : public engine::Component, public scene::IWidget {
 public:
  engine::Ref<engine::Object> up;
  engine::Ref<engine::Object> down;
  Data::DirectionInfo info;
  bool isEdit = false;

  void SetData(const Data::DirectionInfo& info);
  void DoDataExchange() override;
};

}  // namespace board
