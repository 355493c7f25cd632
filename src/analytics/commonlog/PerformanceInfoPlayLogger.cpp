#include "src/analytics/commonlog/PerformanceInfoPlayLogger.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/Delay.h"
#include "src/analytics/actionevent/Stopwatch.h"
#include "src/analytics/commonlog/CoffertonStage.h"
#include "src/analytics/commonlog/Constants.h"
#include "src/analytics/commonlog/DailyOrder.h"
#include "src/analytics/commonlog/LogHelper.h"
#include "src/analytics/commonlog/LogText.h"

namespace SvcModule::CommonLog {

struct PerformanceInfoPlayLogger::State {
  int32_t order = 0;
  int32_t moveCount = 0;
  FinishReason finishReason = FinishReason::NONE;
  engine::CancellationTokenSource tokenSource;
};

namespace {

using State = PerformanceInfoPlayLogger::State;

void SendLog(const State& s, int index, double fps) {
  LogHelper::Log(Constants::PerformanceInfoEventName,
                 {"performance", std::to_string(s.order),
                  std::to_string(index * PerformanceInfoPlayLogger::LOGGING_SECONDS), CoffertonStage::StageName(),
                  std::to_string(s.moveCount), LogText::Fixed(fps), std::to_string(static_cast<int32_t>(s.finishReason))});
}

engine::Task<void> StartLogging(std::shared_ptr<State> s, engine::CancellationToken token) {
  int index = 1;
  analytics::Stopwatch watch;
  while (!token.IsCancellationRequested()) {
    const int frames = engine::Time::frameCount();
    watch.Restart();
    try {
      co_await engine::Delay(PerformanceInfoPlayLogger::LOGGING_SECONDS, engine::DelayKind::Scaled, token);
    } catch (const engine::OperationCanceledException&) {
      co_return;
    }
    watch.Stop();
    const double seconds = watch.Seconds();
    SendLog(*s, index, seconds > 0 ? (engine::Time::frameCount() - frames) / seconds : 0.0);
    ++index;
  }
}

}  // namespace

PerformanceInfoPlayLogger::PerformanceInfoPlayLogger() : s_(std::make_shared<State>()) {
  s_->order = DailyOrder::Next(OrderKey, OrderDateKey);
  engine::Prefs::Save();
  StartLogging(s_, s_->tokenSource.Token()).Forget();
}

PerformanceInfoPlayLogger::~PerformanceInfoPlayLogger() { s_->tokenSource.Cancel(); }

void PerformanceInfoPlayLogger::Finish(FinishReason reason) {
  s_->finishReason = reason;
  s_->tokenSource.Cancel();
}

void PerformanceInfoPlayLogger::AddMoveCount(int32_t count) { s_->moveCount += count; }
int32_t PerformanceInfoPlayLogger::order() const { return s_->order; }
int32_t PerformanceInfoPlayLogger::moveCount() const { return s_->moveCount; }

}  // namespace SvcModule::CommonLog
