#pragma once
// The session-expired notice: its one button runs its callbacks, then quits the app,
// callbacks or not.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"
#include "engine/ui/Button.h"

namespace account {

class SessionExpiredQuitPopup final : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> okBtn;
  engine::UIEvent<> OnDidClickOk;

  void Initialize(std::function<void()> onClickOk);
  void Show();
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClickOk();
};

}  // namespace account
