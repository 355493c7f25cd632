#pragma once
// A countdown text to the end of the weekend ("37:59:59"), rewritten every frame; when it
// reaches 00:00:00 it calls its callback once and stops until enabled again.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace game {

class TimerHandler : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> viewer;

  const std::function<void()>& Callback() const { return callback_; }
  void SetCallback(std::function<void()> callback) { callback_ = std::move(callback); }
  bool trigger() const { return trigger_; }

  void OnEnable() override { trigger_ = true; }
  void Update() override;

 private:
  std::function<void()> callback_;
  bool trigger_ = true;
};

}  // namespace game
