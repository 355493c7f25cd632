#include "src/store/ads/Video.h"

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/store/ads/AdManagerVideoClosedCallbackSafeResolver.h"

namespace Tollary::Promotion {
namespace {
struct VideoFactories final : engine::AppService {
  explicit VideoFactories(engine::App&) {}
  std::vector<Video::Factory> list;
};
}  // namespace

void Video::AddCreateInstance(Factory factory) {
  if (factory) engine::App::Current().Service<VideoFactories>().list.push_back(std::move(factory));
}

std::shared_ptr<Video> Video::Create(const std::string& stype, const std::string& key1, const std::vector<std::string>& pID) {
  using SvcPlatform::Diagnostics::Debugger;
  Debugger::Assert(!stype.empty(), "Video.Create stype is null");
  Debugger::Assert(!key1.empty(), "Video.Create key1 is null");
  std::shared_ptr<Video> made;
  for (const Factory& f : engine::App::Current().Service<VideoFactories>().list) made = f(stype, key1, pID);
  if (!made) {
    Debugger::Assert(false, "Video.Create Fail : UnknownType " + stype);
    return nullptr;
  }
  made->zoneId = key1;
  Debugger::Verbose(stype + ":" + key1 + "] Video.Create Done");
  made->admanagerCallback = {};
  return made;
}

void Video::RegisterClosedCallbackSafeResolver(std::function<void(Result)> callback, Result result, float delay,
                                               std::function<bool()> rewardEarned) {
  AdManagerVideoClosedCallbackSafeResolver::SetCallback(std::move(callback), result, delay, std::move(rewardEarned));
}

}  // namespace Tollary::Promotion
