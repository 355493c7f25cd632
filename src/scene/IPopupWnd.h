#pragma once
// The handler of a popup, reached by the messages "OnEnterPopup" and "OnLeavePopup".
#include <any>

#include "src/scene/IHandlerBase.h"

namespace scene {

class IPopupWnd : public IHandlerBase {
 public:
  // `param` is the popup's parameter, or the popup object itself when it was shown without one.
  virtual void OnEnterPopup(const std::any& param) = 0;
  virtual void OnLeavePopup() = 0;
};

}  // namespace scene
