#pragma once
// The wallet and the cloud: the wallet's own text goes up; a received text goes through
// the wallet's load, which keeps items it does not name and skips ids the catalogue lacks.
#include <cstdint>
#include <string>

#include "src/account/sync/DataConverterBase.h"

namespace game {

class WalletDataConverter final : public account::sync::DataConverterBase {
 public:
  std::string Key() const override;
  bool IsReadyToSync() const override;
  account::sync::DataObjectPtr LoadFromClient(int32_t index) override;
  void ClearDataBeforeSaveToClient(const account::sync::DataObjectMap& serverDataObjects) override;
  void SaveToClient(const account::sync::DataObjectPtr& data) override;
  account::sync::DataObjectPtr LoadFromJsonStr(const std::string& jsonStr) override;
};

}  // namespace game
