#pragma once
// The developer cheat pad as the platform's windows reach it: add a page, remove it,
// close the pad. The pad itself plugs in through ICheatPad (per App); until one does,
// and on profiles without developer features, every call does nothing. Main thread.
#include <memory>
#include <string>

#include "src/platform/cheatpad/ICheatPadViewCreator.h"

namespace platform {

class ICheatPad {
 public:
  virtual ~ICheatPad() = default;
  virtual void AddCheatPadView(ICheatPadViewCreator* creator, const std::string& removeKey, bool isOn) = 0;
  virtual void RemoveCheatPadView(const std::string& removeKey) = 0;
  virtual void CloseCheatPad() = 0;
};

class CheatPadManager {
 public:
  static void AddCheatPadView(ICheatPadViewCreator* creator, const std::string& removeKey, bool isOn);
  static void RemoveCheatPadView(const std::string& removeKey);
  static void CloseCheatPad();

  // The pad of the current App; none removes it.
  static void SetCheatPad(std::shared_ptr<ICheatPad> pad);
  static ICheatPad* cheatPad();
};

}  // namespace platform
