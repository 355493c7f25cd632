#pragma once
// The picture of a cell's layer kind (bubble, cage, trap, jam) above the cell.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "src/foundation/data/CellInfo.h"
#include "src/scene/IWidget.h"

namespace board {

class LayerUpperHandler : public engine::Component, public scene::IWidget {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;

  void SetData(const Data::LayerInfo& info);
  void DoDataExchange() override {}
};

}  // namespace board
