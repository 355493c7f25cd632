#include "src/board/view/LayerUpperHandler.h"

#include "src/board/core/BlockSpriteName.h"

namespace board {

void LayerUpperHandler::SetData(const Data::LayerInfo& info) {
  if (sprite) sprite->SetSprite(BlockSpriteName::GetLayerName(info));
}

}  // namespace board
