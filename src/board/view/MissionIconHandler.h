#pragma once
// The icon of one mission slot: the sprite of what is to be collected or cleared, with the
// brooch's full gems or the chameleon's picture on top for those blockers.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "src/foundation/data/MissionInfo.h"
#include "src/scene/IWidget.h"

namespace board {

class BroochHandler;
class ChameleonHandler;

class MissionIconHandler : public engine::Component, public scene::IWidget {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<BroochHandler> brooch;
  engine::Ref<ChameleonHandler> chameleon;

  // `life` is not used by the icon.
  void SetData(const Data::MissionInfo& missionInfo, int32_t life);
  void DoDataExchange() override {}
};

}  // namespace board
