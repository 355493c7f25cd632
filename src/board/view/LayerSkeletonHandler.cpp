#include "src/board/view/LayerSkeletonHandler.h"

#include "src/board/core/BoardTypes.h"
#include "src/board/view/DustPoolHandler.h"
#include "src/foundation/pool/TLPool.h"

namespace board {

void LayerSkeletonHandler::SetData(const Data::LayerInfo& info) {
  if (static_cast<LayerType>(info.layerType) != LayerType::DUSTMAN) {
    Destroy();
    return;
  }
  if (!dustSkeleton) dustSkeleton = TLPool::GetItem<DustPoolHandler>("DustPool");
  DustPoolHandler* dust = dustSkeleton.get();
  if (!dust) return;
  engine::Transform& t = dust->transform();
  t.SetParent(&transform(), false);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
  dust->SetData();
}

void LayerSkeletonHandler::Destroy() {
  DustPoolHandler* dust = dustSkeleton.get();
  dustSkeleton.reset();
  if (!dust) return;
  dust->transform().SetParent(nullptr, true);
  TLPool::Abandon(dust->gameObject());
}

}  // namespace board
