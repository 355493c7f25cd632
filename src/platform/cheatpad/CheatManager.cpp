#include "src/platform/cheatpad/CheatManager.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace platform {

void CheatManager::AddCheatButtons(ICheatCaller* caller) {
  if (!caller || cheatInfos.count(caller)) return;
  auto& list = cheatInfos[caller];
  order_.push_back(caller);
  for (CheatMethod& m : caller->CheatMethods()) {
    list.push_back({caller, std::move(m.method), m.attribute});
    engine::Console::Log("attribute: " + m.attribute.ButtonName);
  }
}

void CheatManager::RemoveCheatButtons(ICheatCaller* caller) {
  cheatInfos.erase(caller);
  std::erase(order_, caller);
}

std::vector<CheatInfo> CheatManager::GetCheatInfos() const {
  std::vector<CheatInfo> all;
  for (ICheatCaller* c : order_) {
    auto it = cheatInfos.find(c);
    if (it != cheatInfos.end()) all.insert(all.end(), it->second.begin(), it->second.end());
  }
  return all;
}

}  // namespace platform
