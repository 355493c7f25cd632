#pragma once
// Holds a dustman cell's pooled dust animation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/foundation/data/CellInfo.h"
#include "src/scene/IWidget.h"

namespace board {

class DustPoolHandler;

class LayerSkeletonHandler : public engine::Component, public scene::IWidget {
 public:
  engine::Ref<DustPoolHandler> dustSkeleton;

  // DUSTMAN: takes (or keeps) the dust animation and starts its idle; any other kind gives
  // it back to the pool.
  void SetData(const Data::LayerInfo& info);
  // Gives the dust animation back to the pool.
  void Destroy();
  void DoDataExchange() override {}
};

}  // namespace board
