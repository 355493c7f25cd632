#include "src/store/SceneAdGate.h"

#include "src/foundation/core/TaskManager.h"
#include "src/store/AdManager.h"
#include "src/store/Cofferton.h"
#include "src/store/Wallet.h"

namespace store {

void SceneAdGate::Bind() { scene::AdGate::Bind(std::make_shared<SceneAdGate>()); }

bool SceneAdGate::IsRich() { return Cofferton::IsRich(); }
int32_t SceneAdGate::ItemCount(const std::string& itemId) { return Wallet::GetItemCount(itemId); }
bool SceneAdGate::HasManager() { return AdManager::Instance() != nullptr; }
int SceneAdGate::BannerHeightInPixel() {
  AdManager* ads = AdManager::Instance();
  return ads ? ads->GetBannerHeightInPixel() : 0;
}

bool SceneAdGate::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
  AdManager* ads = AdManager::Instance();
  return ads && ads->IsPossibleToShowInterstitial(zone, isEnter);
}

void SceneAdGate::ShowInterstitial(const std::string& zone, bool isEnter, CloseCallback onClose) {
  if (AdManager* ads = AdManager::Instance()) {
    ads->ShowInterstitial(zone, isEnter, std::move(onClose));
  } else if (onClose) {
    foundation::TaskManager::DoNextFrame([onClose] { onClose(scene::InterstitialResult::NOT_POSSIBLE_TO_SHOW); }, 1);
  }
}

}  // namespace store
