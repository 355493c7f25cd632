#pragma once
// The handler of a game scene. The director reaches it by message name ("OnEnterScene",
// "OnLeaveScene"), so a handler registers those messages as well as deriving from this.
#include <any>

#include "src/scene/IHandlerBase.h"

namespace scene {

class IGameScene : public IHandlerBase {
 public:
  // `param` is the change's parameter, or the scene object itself when the change had none.
  virtual void OnEnterScene(const std::any& param) = 0;
  virtual void OnLeaveScene() = 0;
};

}  // namespace scene
