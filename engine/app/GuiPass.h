#pragma once
// The immediate-mode interface pass: once a frame, in the draw phase after the scene's
// own draw hooks, every registered callback runs in the order it was added. Whatever
// draws or watches the interface this way registers when it comes alive and leaves when
// it goes. A callback that throws is logged; the others still run.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/App.h"

namespace engine {

class GuiPass final : public AppService {
 public:
  static constexpr int kHookOrder = 1000;

  explicit GuiPass(App& app);
  ~GuiPass() override;

  // Returns an id for Remove; an empty callback is refused with 0.
  int Add(std::function<void()> onGui);
  void Remove(int id);
  size_t count() const { return callbacks_.size(); }
  // Passes run so far (one a frame).
  int passes() const { return passes_; }

 private:
  void Run();

  App& app_;
  int hook_ = 0;
  int lastId_ = 0;
  int passes_ = 0;
  std::vector<std::pair<int, std::function<void()>>> callbacks_;
};

}  // namespace engine
