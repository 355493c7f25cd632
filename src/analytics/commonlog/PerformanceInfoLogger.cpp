#include "src/analytics/commonlog/PerformanceInfoLogger.h"

#include "engine/app/LoadPhases.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/analytics/commonlog/Constants.h"
#include "src/analytics/commonlog/DailyOrder.h"
#include "src/analytics/commonlog/LogHelper.h"
#include "src/analytics/commonlog/LogText.h"
#include "src/platform/PerAppState.h"

namespace SvcModule::CommonLog {
namespace {

struct Moves {
  int32_t movementOrder = 0;
};

platform::detail::PerAppState<Moves>& S() {
  static platform::detail::PerAppState<Moves> s;
  return s;
}

}  // namespace

void PerformanceInfoLogger::Initialize() {
  DailyOrder::Next(ConnectionOrderKey, ConnectionOrderDateKey);
  engine::Prefs::Save();
}

int PerformanceInfoLogger::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::AfterSceneLoad, [] { Initialize(); });
}

int32_t PerformanceInfoLogger::connectionOrder() { return engine::Prefs::GetInt(ConnectionOrderKey, 0); }

int32_t PerformanceInfoLogger::movementOrder() { return S().Read([](const Moves& m) { return m.movementOrder; }); }

PerformanceInfoLogger::PerformanceInfoLogger(std::string where) : where_(std::move(where)) { Enter(); }

void PerformanceInfoLogger::Enter() {
  if (state_ == State::ENTERED) return;
  S().Write([](Moves& m) { ++m.movementOrder; });
  SendLog("Enter", "", "");
  clock_.ResetAll();
  clock_.WorkOn();
  startFrameCount_ = engine::Time::frameCount();
  state_ = State::ENTERED;
}

void PerformanceInfoLogger::Leave() {
  if (state_ == State::LEAVED) return;
  const double seconds = clock_.GetSeconds();
  const double fps = seconds > 0 ? (engine::Time::frameCount() - startFrameCount_) / seconds : 0.0;
  SendLog("Leave", clock_.CalcTime(), LogText::Fixed(fps));
  state_ = State::LEAVED;
}

void PerformanceInfoLogger::SendLog(const std::string& timing, const std::string& elapsed, const std::string& fps) const {
  LogHelper::Log(Constants::PerformanceInfoEventName, {"movement", std::to_string(connectionOrder()),
                                                       std::to_string(movementOrder()), timing, where_, elapsed, fps});
}

}  // namespace SvcModule::CommonLog
