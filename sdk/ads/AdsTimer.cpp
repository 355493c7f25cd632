#include "sdk/ads/AdsTimer.h"

#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "sdk/ads/MobileAds.h"

namespace sdk::ads {
namespace {

class AdsClock : public engine::Component {
 public:
  struct Due {
    double at;
    std::function<void()> act;
  };
  std::vector<Due> due;

  void Update() override {
    const double now = engine::App::Current().RealtimeSinceStartup();
    std::vector<Due> ready;
    for (auto it = due.begin(); it != due.end();) {
      if (it->at <= now) {
        ready.push_back(std::move(*it));
        it = due.erase(it);
      } else {
        ++it;
      }
    }
    for (Due& d : ready) d.act();
  }
};

struct ClockHolder final : engine::AppService {
  explicit ClockHolder(engine::App&) {}
  // What the worker was given for this App reaches it while it still runs, never a later
  // App or a process already ending.
  ~ClockHolder() override { MobileAds::Shared().reports().WaitIdle(); }
  engine::Ref<AdsClock> clock;
};

}  // namespace

void AdsTimer::After(double seconds, std::function<void()> act) {
  engine::App* app = engine::App::TryCurrent();
  if (!app || !act) return;
  auto& holder = app->Service<ClockHolder>();
  if (!holder.clock) {
    engine::Object* o = engine::Object::Create("MobileAdsClock");
    engine::Object::DontDestroyOnLoad(o);
    holder.clock = engine::Ref<AdsClock>(o->AddComponent<AdsClock>());
  }
  holder.clock->due.push_back({app->RealtimeSinceStartup() + seconds, std::move(act)});
}

}  // namespace sdk::ads
