#pragma once
// The achievement records and the cloud: every definition's three flags go up as one
// text; a received text sets the flags of the achievements it names.
#include <cstdint>
#include <string>

#include "src/account/sync/DataConverterBase.h"

namespace game {

class AchievementDataConverter final : public account::sync::DataConverterBase {
 public:
  std::string Key() const override;
  bool IsReadyToSync() const override;
  account::sync::DataObjectPtr LoadFromClient(int32_t index) override;
  void ClearDataBeforeSaveToClient(const account::sync::DataObjectMap& serverDataObjects) override;
  void SaveToClient(const account::sync::DataObjectPtr& data) override;
  account::sync::DataObjectPtr LoadFromJsonStr(const std::string& jsonStr) override;
};

}  // namespace game
