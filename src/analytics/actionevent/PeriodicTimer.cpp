#include "src/analytics/actionevent/PeriodicTimer.h"

#include <map>
#include <memory>

#include "engine/core/App.h"
#include "engine/task/Delay.h"

namespace analytics {
namespace {

struct Conditions final : engine::AppService {
  explicit Conditions(engine::App&) {}
  std::map<std::string, std::unique_ptr<PeriodicCondition>> conditions;
  bool started = false;
};

Conditions& C() { return engine::App::Current().Service<Conditions>(); }

engine::Task<void> Loop() {
  for (;;) {
    PeriodicTimer::Check();
    co_await engine::Delay(PeriodicTimer::kCheckSeconds, engine::DelayKind::Realtime);
  }
}

}  // namespace

std::string PeriodicTimer::PeriodToKey(foundation::TimeSpan period) {
  return "PC_" + std::to_string(period.Days()) + "_" + std::to_string(period.Hours()) + "_" +
         std::to_string(period.Minutes());
}

void PeriodicTimer::Add(foundation::TimeSpan period, std::function<void()> callback) {
  const std::string key = PeriodToKey(period);
  auto& slot = C().conditions[key];
  if (!slot) slot = std::make_unique<PeriodicCondition>(key, period);
  slot->OnTimeCallback.push_back(std::move(callback));
}

void PeriodicTimer::Start() {
  if (std::exchange(C().started, true)) return;
  Loop().Forget();
}

void PeriodicTimer::Check() {
  for (auto& [key, condition] : C().conditions) condition->Check();
}

PeriodicCondition* PeriodicTimer::Condition(const std::string& key) {
  auto it = C().conditions.find(key);
  return it == C().conditions.end() ? nullptr : it->second.get();
}

}  // namespace analytics
