#pragma once
// The one call every screen and view handler answers: rebuild what it shows from its data.

namespace scene {

class IHandlerBase {
 public:
  virtual ~IHandlerBase() = default;
  virtual void DoDataExchange() = 0;
};

}  // namespace scene
