#include "src/game/cloud/WalletDataConverter.h"

#include <memory>

#include "src/game/cloud/CloudConverterKeys.h"
#include "src/game/cloud/WalletData.h"
#include "src/store/Wallet.h"

namespace game {

std::string WalletDataConverter::Key() const { return CloudConverterKeys::Wallet; }

// Asked before every sync and upload, so it must not log when there is no wallet yet.
bool WalletDataConverter::IsReadyToSync() const { return store::Wallet::IsValid(); }

account::sync::DataObjectPtr WalletDataConverter::LoadFromClient(int32_t /*index*/) {
  return WalletData::FromJsonStr(store::Wallet::ToJson());
}

void WalletDataConverter::ClearDataBeforeSaveToClient(const account::sync::DataObjectMap& /*serverDataObjects*/) {}

void WalletDataConverter::SaveToClient(const account::sync::DataObjectPtr& data) {
  if (!data) return;
  // The wallet's own load checks every id against the catalogue and every count.
  store::Wallet::LoadFromJson(data->ToJsonStr(), true);
  store::Wallet::Save();
}

account::sync::DataObjectPtr WalletDataConverter::LoadFromJsonStr(const std::string& jsonStr) {
  return WalletData::FromJsonStr(jsonStr);
}

}  // namespace game
