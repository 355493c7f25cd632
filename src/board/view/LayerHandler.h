#pragma once
// The view of one board cell's layer: the upper sprite of a covering or bubble layer, the
// pooled dust animation of a dustman, and the exit arrow of sinkers at a column's end.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/board/core/BoardTypes.h"
#include "src/foundation/data/CellInfo.h"
#include "src/scene/IWidget.h"

namespace board {

class LayerUpperHandler;
class LayerSkeletonHandler;
class SinkerArrowIconHandler;

class LayerHandler : public engine::Component, public scene::IWidget {
 public:
  engine::Ref<LayerUpperHandler> upper;
  engine::Ref<LayerSkeletonHandler> upperSkeleton;
  engine::Ref<SinkerArrowIconHandler> arrowIcon;
  Data::LayerInfo info;
  BlockSinkerDirection sinkerDirection = BlockSinkerDirection::NONE;

  void SetData(const Data::LayerInfo& info, BlockSinkerDirection sinkerDirection);
  void DoDataExchange() override;
  // Hands the dust animation back to the pool; the board calls it before destroying the view.
  void Destroy();
  void SetSkeletonActive(bool isActive);
};

}  // namespace board
