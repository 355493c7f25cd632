#include "src/board/view/MissionIconHandler.h"

#include "src/board/core/BlockSpriteName.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/view/BroochHandler.h"
#include "src/board/view/ChameleonHandler.h"
#include "src/board/view/ChildWidget.h"

namespace board {

void MissionIconHandler::SetData(const Data::MissionInfo& missionInfo, int32_t /*life*/) {
  DestroyWidget(brooch);
  DestroyWidget(chameleon);
  const std::string name = BlockSpriteName::GetMissionName(missionInfo);
  if (sprite) sprite->SetSprite(name);
  if (static_cast<MissionType>(missionInfo.missionType) == MissionType::BLOCK &&
      static_cast<BlockType>(missionInfo.type) == BlockType::BLOCKER) {
    const auto kind = static_cast<BlockBlocker>(missionInfo.detailType);
    if (kind == BlockBlocker::BROOCH) {
      brooch = AttachWidget<BroochHandler>(*this, {0, 0, -0.1f});
      if (brooch) {
        brooch->SetData(missionInfo.blockLife);
        brooch->SetFullColor();
      }
    } else if (kind == BlockBlocker::CHAMELEON) {
      chameleon = AttachWidget<ChameleonHandler>(*this, {0, 0, -0.1f});
    }
  }
  if (name == "silvercup") transform().SetLocalScale({0.8f, 0.8f, 0.8f});
}

}  // namespace board
