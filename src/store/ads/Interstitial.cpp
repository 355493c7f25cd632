#include "src/store/ads/Interstitial.h"

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"

namespace Tollary::Promotion {
namespace {
struct InterstitialFactories final : engine::AppService {
  explicit InterstitialFactories(engine::App&) {}
  std::vector<Interstitial::Factory> list;
};
}  // namespace

void Interstitial::AddCreateInstance(Factory factory) {
  if (factory) engine::App::Current().Service<InterstitialFactories>().list.push_back(std::move(factory));
}

std::shared_ptr<Interstitial> Interstitial::Create(const std::string& stype, const std::string& key1,
                                                   const std::vector<std::string>& pID) {
  using SvcPlatform::Diagnostics::Debugger;
  Debugger::Assert(!stype.empty(), "Interstitial.Create stype is null");
  Debugger::Assert(!key1.empty(), "Interstitial.Create key1 is null");
  std::shared_ptr<Interstitial> made;
  for (const Factory& f : engine::App::Current().Service<InterstitialFactories>().list) made = f(stype, key1, pID);
  if (!made) {
    Debugger::Assert(false, "Interstitial.Create Fail : UnknownType " + stype);
    return nullptr;
  }
  made->admanagerCallback = {};
  return made;
}

}  // namespace Tollary::Promotion
