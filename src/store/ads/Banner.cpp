#include "src/store/ads/Banner.h"

#include <vector>

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"

namespace Tollary::Promotion {
namespace {
struct BannerFactories final : engine::AppService {
  explicit BannerFactories(engine::App&) {}
  std::vector<Banner::Factory> list;
};
}  // namespace

void Banner::AddCreateInstance(Factory factory) {
  if (factory) engine::App::Current().Service<BannerFactories>().list.push_back(std::move(factory));
}

std::shared_ptr<Banner> Banner::Create(const std::string& stype, const std::string& key1, AdSize bannerSize,
                                       bool bannerOnBottom) {
  using SvcPlatform::Diagnostics::Debugger;
  Debugger::Assert(!stype.empty(), "Banner.Create Fail : stype is null");
  Debugger::Assert(!key1.empty(), "Banner.Create Fail : key1 is null");
  std::shared_ptr<Banner> made;
  for (const Factory& f : engine::App::Current().Service<BannerFactories>().list) made = f(stype, bannerOnBottom, key1, bannerSize);
  if (!made) {
    Debugger::Assert(false, "Banner.Create Fail : UnknownType " + stype);
    return nullptr;
  }
  made->admanagerCallback = {};
  made->bannerOnBottom = bannerOnBottom;
  Debugger::Verbose(std::string(made->ClassName()) + "] Banner.Create");
  return made;
}

}  // namespace Tollary::Promotion
