#pragma once
// The game counters and the cloud: the nine counters go up with the level the player is
// on and the time; a received object sets the nine counters only.
#include <cstdint>
#include <string>

#include "src/account/sync/DataConverterBase.h"

namespace game {

class GameDataConverter final : public account::sync::DataConverterBase {
 public:
  std::string Key() const override;
  bool IsReadyToSync() const override;
  account::sync::DataObjectPtr LoadFromClient(int32_t index) override;
  void ClearDataBeforeSaveToClient(const account::sync::DataObjectMap& serverDataObjects) override;
  void SaveToClient(const account::sync::DataObjectPtr& data) override;
  account::sync::DataObjectPtr LoadFromJsonStr(const std::string& jsonStr) override;
};

}  // namespace game
