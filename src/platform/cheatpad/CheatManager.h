#pragma once
// The buttons of the cheat pad's "Cheat" tab: operations that objects mark as cheats.
// A caller lists its marked operations (CheatMethods); registering it adds one CheatInfo
// per operation, which the tab shows as a labelled button that runs the operation.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "src/foundation/core/SingletonBehaviour.h"

namespace platform {

struct CheatAttribute {
  std::string ButtonName;
};

// One operation marked as a cheat: its marker and the argument-free call.
struct CheatMethod {
  CheatAttribute attribute;
  std::function<void()> method;
};

// An object whose type carries cheat operations.
class ICheatCaller {
 public:
  virtual ~ICheatCaller() = default;
  virtual std::vector<CheatMethod> CheatMethods() = 0;
};

struct CheatInfo {
  ICheatCaller* caller = nullptr;
  std::function<void()> method;
  CheatAttribute attribute;
};

class CheatManager : public foundation::Singleton<CheatManager> {
 public:
  std::map<ICheatCaller*, std::vector<CheatInfo>> cheatInfos;

  void AddCheatButtons(ICheatCaller* caller);
  void RemoveCheatButtons(ICheatCaller* caller);
  std::vector<CheatInfo> GetCheatInfos() const;

 private:
  std::vector<ICheatCaller*> order_;  // callers in the order they came
};

}  // namespace platform
