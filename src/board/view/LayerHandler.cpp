#include "src/board/view/LayerHandler.h"

namespace board {

void LayerHandler::SetData(const Data::LayerInfo& i, BlockSinkerDirection d) {
  info = i;
  sinkerDirection = d;
  DoDataExchange();
}
void LayerHandler::DoDataExchange() {}
void LayerHandler::Destroy() {}
void LayerHandler::SetSkeletonActive(bool) {}

}  // namespace board
