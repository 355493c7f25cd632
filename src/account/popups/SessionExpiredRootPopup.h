#pragma once
// The popup root of the session-expired notice: a canvas of its own over everything,
// kept across scene loads by the helper, laid out for the screen's shape.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace account {

class SessionExpiredRootPopup final : public engine::Component {
 public:
  static constexpr const char* kResource = "SessionExpired/SessionExpiredRoot";
  static constexpr const char* kQuitResource = "SessionExpired/SessionExpiredQuit";

  engine::Ref<engine::ui::Canvas> canvas;
  std::function<void()> quitCallback;

  // A new root from its resource; none (asserted) when the resource is missing.
  static SessionExpiredRootPopup* Instantiate();
  void Show(std::function<void()> quitCallback);
  void OnEnable() override;
};

}  // namespace account
