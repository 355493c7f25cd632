#pragma once
// Binds the scene kit's advertising gate to the store's payer flag and ad manager.
#include "src/scene/AdGate.h"

namespace store {

class SceneAdGate final : public scene::AdGate {
 public:
  // Run by the composition root at the first start-up phase.
  static void Bind();

  bool IsRich() override;
  int32_t ItemCount(const std::string& itemId) override;
  bool HasManager() override;
  int BannerHeightInPixel() override;
  bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) override;
  void ShowInterstitial(const std::string& zone, bool isEnter, CloseCallback onClose) override;
};

}  // namespace store
