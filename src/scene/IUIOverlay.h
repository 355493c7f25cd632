#pragma once
// The handler of an overlay, reached by the messages "OnEnterUIOveray" and "OnLeaveUIOveray"
// (spelt as the screens have always spelt them).
#include <any>

#include "src/scene/IHandlerBase.h"

namespace scene {

class IUIOverlay : public IHandlerBase {
 public:
  virtual void OnEnterUIOveray(const std::any& param) = 0;
  virtual void OnLeaveUIOveray() = 0;
};

}  // namespace scene
