#include "engine/app/GuiPass.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"

namespace engine {

GuiPass::GuiPass(App& app) : app_(app) { hook_ = app_.AddHook(Phase::Draw, [this] { Run(); }, kHookOrder); }

GuiPass::~GuiPass() { app_.RemoveHook(hook_); }

int GuiPass::Add(std::function<void()> onGui) {
  if (!onGui) return 0;
  callbacks_.emplace_back(++lastId_, std::move(onGui));
  return lastId_;
}

void GuiPass::Remove(int id) {
  std::erase_if(callbacks_, [id](const auto& c) { return c.first == id; });
}

void GuiPass::Run() {
  ++passes_;
  // A callback may add or remove others: walk a copy, skipping what went meanwhile.
  auto snapshot = callbacks_;
  for (auto& [id, fn] : snapshot) {
    bool live = std::any_of(callbacks_.begin(), callbacks_.end(), [id = id](const auto& c) { return c.first == id; });
    if (!live) continue;
    try {
      fn();
    } catch (...) {
      Console::LogException("GuiPass: an interface-pass callback failed: " + DescribeException(std::current_exception()));
    }
  }
}

}  // namespace engine
