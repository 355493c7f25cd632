#include "src/analytics/commonlog/CoffertonStage.h"

#include "engine/prefs/Prefs.h"
#include "src/platform/PerAppState.h"

namespace SvcModule::CommonLog {
namespace {

struct State {
  std::optional<std::string> session;
};

platform::detail::PerAppState<State>& S() {
  static platform::detail::PerAppState<State> s;
  return s;
}

}  // namespace

std::string CoffertonStage::StageName() {
  std::string name = engine::Prefs::GetString(COFFERTON_STAGE_NAME_KEY, "");
  const std::optional<std::string> session = Session();
  if (session && !session->empty()) name += "&" + *session;
  return name;
}

void CoffertonStage::SetStageName(const std::string& stageName) {
  engine::Prefs::SetString(COFFERTON_STAGE_NAME_KEY, stageName);
  engine::Prefs::Save();
}

std::optional<std::string> CoffertonStage::Session() {
  return S().Read([](const State& s) { return s.session; });
}

void CoffertonStage::SetSession(std::optional<std::string> session) {
  S().Write([&](State& s) { s.session = std::move(session); });
}

}  // namespace SvcModule::CommonLog
