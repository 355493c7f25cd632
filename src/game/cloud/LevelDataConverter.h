#pragma once
// The level records and the cloud: the records from the first level to the first locked
// one go up; a received text sets the records of the levels it names and leaves the rest.
#include <cstdint>
#include <string>

#include "src/account/sync/DataConverterBase.h"

namespace game {

class LevelDataConverter final : public account::sync::DataConverterBase {
 public:
  std::string Key() const override;
  bool IsReadyToSync() const override;
  account::sync::DataObjectPtr LoadFromClient(int32_t index) override;
  void ClearDataBeforeSaveToClient(const account::sync::DataObjectMap& serverDataObjects) override;
  void SaveToClient(const account::sync::DataObjectPtr& data) override;
  account::sync::DataObjectPtr LoadFromJsonStr(const std::string& jsonStr) override;
};

}  // namespace game
