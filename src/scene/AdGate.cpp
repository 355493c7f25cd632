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

AdGate* AdGate::Ads() { return Bound() && Bound()->HasManager() ? Bound().get() : nullptr; }

}  // namespace scene
