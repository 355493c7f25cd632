#include "src/scene/AdGate.h"

namespace scene {
namespace {

std::shared_ptr<AdGate>& Bound() {
  static std::shared_ptr<AdGate> gate;
  return gate;
}

}  // namespace

void AdGate::Bind(std::shared_ptr<AdGate> gate) { Bound() = std::move(gate); }

bool AdGate::PlayerIsRich() { return Bound() && Bound()->IsRich(); }

int32_t AdGate::PlayerItemCount(const std::string& itemId) { return Bound() ? Bound()->ItemCount(itemId) : 0; }

int AdGate::BannerHeight() {
  AdGate* ads = Ads();
  return ads ? ads->BannerHeightInPixel() : 0;
}

AdGate* AdGate::Ads() { return Bound() && Bound()->HasManager() ? Bound().get() : nullptr; }

}  // namespace scene
