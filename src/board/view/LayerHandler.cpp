#include "src/board/view/LayerHandler.h"

#include "src/board/view/ChildWidget.h"
#include "src/board/view/LayerSkeletonHandler.h"
#include "src/board/view/LayerUpperHandler.h"
#include "src/board/view/SinkerArrowIconHandler.h"

namespace board {

namespace {
constexpr engine::Vec3 kUpperPlace{0, 0, -5};
constexpr engine::Vec3 kArrowPlace{0, 0, -6};
}  // namespace

void LayerHandler::SetData(const Data::LayerInfo& value, BlockSinkerDirection direction) {
  info = value;
  sinkerDirection = direction;
  DoDataExchange();
}

void LayerHandler::DoDataExchange() {
  const auto layer = static_cast<LayerType>(info.layerType);
  if (layer == LayerType::DUSTMAN) {
    DestroyWidget(upper);
    if (!upperSkeleton) upperSkeleton = AttachWidget<LayerSkeletonHandler>(*this, kUpperPlace);
    if (upperSkeleton) upperSkeleton->SetData(info);
  } else if (layer != LayerType::NONE) {
    if (upperSkeleton) upperSkeleton->Destroy();
    DestroyWidget(upperSkeleton);
    if (!upper) upper = AttachWidget<LayerUpperHandler>(*this, kUpperPlace);
    if (upper) upper->SetData(info);
  } else {
    DestroyWidget(upper);
    if (upperSkeleton) upperSkeleton->Destroy();
    DestroyWidget(upperSkeleton);
  }

  if (sinkerDirection != BlockSinkerDirection::NONE) {
    if (!arrowIcon) arrowIcon = AttachWidget<SinkerArrowIconHandler>(*this, kArrowPlace);
    if (arrowIcon) arrowIcon->SetData(sinkerDirection);
  } else {
    DestroyWidget(arrowIcon);
  }
}

void LayerHandler::Destroy() {
  if (!upperSkeleton) return;
  upperSkeleton->Destroy();
  DestroyWidget(upperSkeleton);
}

void LayerHandler::SetSkeletonActive(bool isActive) {
  if (upperSkeleton) upperSkeleton->gameObject()->SetActive(isActive);
}

}  // namespace board
