#include "src/analytics/skiff/RillmarkDispatcher.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string_view>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Delay.h"
#include "engine/task/Task.h"
#include "engine/web/Request.h"
#include "engine/web/Uri.h"
#include "engine/web/WebService.h"
#include "src/analytics/AnalyticsUtils.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/datetime/TimeSpan.h"

namespace analytics {

using SvcPlatform::Diagnostics::Debugger;
using foundation::DateTime;

struct RillmarkDispatcher::State {
  std::string collection;
  std::string url;
  std::shared_ptr<RillmarkDatabase> database;
  std::shared_ptr<RillmarkDataBuilder> builder;
  int interval = 1000;
  int requestCount = 10;
  double requestTimeout = RillmarkDispatcher::kRequestTimeoutSeconds;
  engine::CancellationTokenSource cancel;
  struct Sending {
    std::shared_ptr<engine::web::Request> request;
    std::string logId;
  };
  std::map<int, Sending> requestSet;
  int nextRequest = 0;
  std::set<std::string> inFlight;  // ids of the records being sent
  // Rounds in a row in which a send failed, none succeeding since; each round counts once.
  int failedRounds = 0;
  int round = 0;
  int lastFailedRound = -1;
  bool running = true;
  engine::App* app = nullptr;
  uint64_t appSerial = 0;
  int quitListener = 0;
};

namespace {

using State = RillmarkDispatcher::State;

constexpr double kBackOffStep = 0.25;  // seconds

bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

// Keeps a record marked as being sent for as long as its send runs, however it ends.
struct InFlight {
  std::shared_ptr<State> s;
  std::string id;
  InFlight(std::shared_ptr<State> state, std::string logId) : s(std::move(state)), id(std::move(logId)) {
    s->inFlight.insert(id);
  }
  ~InFlight() { s->inFlight.erase(id); }
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
};

// The GET of one record, registered among the requests in flight.
std::shared_ptr<engine::web::Request> StartRequest(State& s, const StringDict& record, const std::string& logId,
                                                   int& key) {
  const std::string address = AnalyticsUtils::AddDict2Uri(s.url, record);
  Debugger::Verbose("AnalyticsSkiffSender.SendLog::url: " + address);
  auto request = std::make_shared<engine::web::Request>(engine::web::Request::Get(address));
  request->SetTimeout(s.requestTimeout);
  key = ++s.nextRequest;
  s.requestSet[key] = {request, logId};
  return request;
}

// What the answer means for the record; the request is released either way.
SendOutcome FinishRequest(State& s, int key, engine::web::Request& request) {
  s.requestSet.erase(key);
  const long code = request.responseCode();
  const std::string detail = ", err:" + request.error() + ", code:" + std::to_string(code);
  const std::string address = engine::web::UrlForLog(request.url());
  request.Dispose();
  const SendOutcome outcome = RillmarkDispatcher::OutcomeOf(code);
  if (outcome == SendOutcome::Taken) Debugger::Verbose("AnalyticsSkiffSender.SendLog:: Complete url: " + address + detail);
  else Debugger::Verbose("AnalyticsSkiffSender.SendLog:: Complete with error code response: " + std::to_string(code) + detail);
  return outcome;
}

// Settles a record after its send. Only a refusal spends one of its tries (the sixth
// deletes it): a service that is down or slow says nothing about the record, which
// waits for it however long it takes (up to the age limit).
void Settle(State& s, const LogSchema& log, SendOutcome outcome, int round) {
  if (outcome == SendOutcome::Taken) {
    s.database->Delete(s.collection, log.LogSchemaId);
    s.failedRounds = 0;
    return;
  }
  if (round > s.lastFailedRound) {
    s.lastFailedRound = round;
    ++s.failedRounds;
  }
  if (outcome == SendOutcome::Refused && log.TryCount >= RillmarkDispatcher::kMaxTryCount)
    s.database->Delete(s.collection, log.LogSchemaId);
  else
    s.database->Update(s.collection, log.LogSchemaId, LogState::FAILURE,
                       log.TryCount + (outcome == SendOutcome::Refused ? 1 : 0));
}

// One coroutine per record that nobody awaits, with the request awaited in its own body:
// when the app ends with the request unanswered, the engine frees this frame and nothing
// is left waiting on it (a nested task awaited here would keep its awaiter alive).
engine::Task<void> SendAndDeleteLog(std::shared_ptr<State> s, LogSchema log, const char* loadError) {
  InFlight mark(s, log.LogSchemaId);
  const int round = s->round;
  std::optional<StringDict> record = s->builder->TryCreateSkiffLogLoadingData(log);
  if (!record) {
    Debugger::Error(loadError);
    Settle(*s, log, SendOutcome::Unanswered, round);
    co_return;
  }
  // Written before the request leaves: an exit from here on leaves it SENDING, which the
  // next start makes waiting again.
  s->database->Update(s->collection, log.LogSchemaId, LogState::SENDING, log.TryCount);
  int key = 0;
  std::shared_ptr<engine::web::Request> request = StartRequest(*s, *record, log.LogSchemaId, key);
  bool failed = false;
  try {
    co_await request->SendAsync(s->cancel.Token());
  } catch (const engine::OperationCanceledException&) {
    // Disposed: the record stays SENDING for the next start.
    s->requestSet.erase(key);
    request->Dispose();
    co_return;
  } catch (const std::exception& e) {
    Debugger::Error(std::string("AnalyticsSkiffSender.SendLog:: Exception ") + e.what());
    failed = true;
  }
  const SendOutcome outcome = failed ? SendOutcome::Unanswered : FinishRequest(*s, key, *request);
  if (failed) {
    s->requestSet.erase(key);
    request->Dispose();
  }
  if (!s->database->IsOpen()) co_return;
  Settle(*s, log, outcome, round);
}

void RequestLogs(const std::shared_ptr<State>& s, int maxRequestCount) {
  const int free = maxRequestCount - static_cast<int>(s->inFlight.size());
  if (free <= 0) return;
  for (auto& log : s->database->FindWaiting(s->collection, free, s->inFlight))
    SendAndDeleteLog(s, std::move(log), "AnalyticsSkiffSender.CreateSkiffLogData:: Error - parsing logdata").Forget();
}

void ClearExpiredData(State& s) {
  if (s.database->Count(s.collection) == 0) return;
  const int deleted = s.database->DeleteOlderThan(
      s.collection, DateTime::UtcNow() - foundation::TimeSpan::FromDays(RillmarkDispatcher::kExpiryDays));
  if (deleted > 0) Debugger::Verbose("AnalyticsSkiffSender.ClearExpiredData:: Deleted Log Count " + std::to_string(deleted));
}

void MakeStateFresh(State& s) {
  const int refreshed = s.database->MakeStateFresh(s.collection, s.inFlight);
  if (refreshed > 0) Debugger::Verbose("AnalyticsSkiffSender.MakeStateFresh:: " + std::to_string(refreshed) + " logs was refreshing");
}

engine::Task<void> Loop(std::shared_ptr<State> s) {
  const engine::CancellationToken token = s->cancel.Token();
  try {
    while (!(RillmarkDataBuilder::HasFinishedInit() && s->database->IsOpen())) co_await engine::Yield(token);
    Debugger::Verbose(std::string("AnalyticsSkiffSender.Condition:: ") + (RillmarkDataBuilder::HasFinishedInit() ? "True" : "False") +
                      " " + (s->database->EnsureCollection(s->collection) ? "True" : "False"));
    ClearExpiredData(*s);
    MakeStateFresh(*s);
    for (;;) {
      if (s->interval > 0) co_await engine::Delay(s->interval / 1000.0, engine::DelayKind::Scaled, token);
      else co_await engine::Yield(token);
      // Then longer while the last rounds failed: looked at in steps, so that the answers
      // of the round just sent count.
      for (double waited = std::max(s->interval, 0) / 1000.0;
           waited < RillmarkDispatcher::RoundWait(s->interval, s->failedRounds) / 1000.0; waited += kBackOffStep)
        co_await engine::Delay(kBackOffStep, engine::DelayKind::Scaled, token);
      while (!s->builder->IsValidServerTime()) co_await engine::Yield(token);
      if (!Online()) continue;
      if (!s->database->IsOpen()) break;
      ++s->round;
      RequestLogs(s, s->requestCount);
    }
  } catch (const engine::OperationCanceledException& e) {
    Debugger::Warning(std::string("AnalyticsSkiffSender.RillmarkDispatcher:: Stopped due to cancellation :") + e.what());
  }
  s->running = false;
}

// The last frame has run: the sends in flight get a short while to be answered, and a
// record the service took is deleted now, since no frame will come to settle it (the
// next start would send it again). What stays unanswered stays SENDING for the next start.
void SettleAnsweredAtQuit(State& s, engine::App* app) {
  if (s.requestSet.empty() || !app || !s.database->IsOpen()) return;
  auto* web = app->FindService<engine::web::WebService>();
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(RillmarkDispatcher::kQuitWaitSeconds);
  auto allDone = [&] {
    return std::all_of(s.requestSet.begin(), s.requestSet.end(), [](auto& e) { return e.second.request->isDone(); });
  };
  while (web && !allDone() && std::chrono::steady_clock::now() < deadline) {
    web->Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (auto it = s.requestSet.begin(); it != s.requestSet.end();) {
    if (it->second.request->isDone() &&
        RillmarkDispatcher::OutcomeOf(it->second.request->responseCode()) == SendOutcome::Taken) {
      s.database->Delete(s.collection, it->second.logId);
      it = s.requestSet.erase(it);
    } else {
      ++it;
    }
  }
}

void OnWantsToQuit(State& s, engine::App* app) {
  if (s.requestSet.empty()) return;
  Debugger::Verbose("-------- AnalyticsSkiffSender :: WantsToQuit");
  SettleAnsweredAtQuit(s, app);
  const size_t count = s.requestSet.size();
  for (auto& [key, sending] : s.requestSet) sending.request->Abort();
  Debugger::Log("AnalyticsSkiffSender Abort count: " + std::to_string(count));
  s.requestSet.clear();
}

}  // namespace

RillmarkDispatcher::RillmarkDispatcher(std::string collectionName, std::string url,
                                       std::shared_ptr<RillmarkDatabase> database,
                                       std::shared_ptr<RillmarkDataBuilder> dataBuilder, int interval, int requestCount)
    : s_(std::make_shared<State>()) {
  s_->collection = std::move(collectionName);
  s_->url = std::move(url);
  s_->database = std::move(database);
  s_->builder = std::move(dataBuilder);
  s_->interval = interval;
  s_->requestCount = requestCount;
  if (auto* app = engine::App::TryCurrent()) {
    s_->app = app;
    s_->appSerial = app->serial();
    s_->quitListener = app->AddLifecycleListener([weak = std::weak_ptr<State>(s_), app](const char* event, bool) {
      auto s = weak.lock();
      if (!s) return;
      // The quit's own records (the session record) are sent after the request to quit.
      if (std::string_view(event) == "wantsToQuit") OnWantsToQuit(*s, app);
      else if (std::string_view(event) == "quit") SettleAnsweredAtQuit(*s, app);
    });
  }
  Loop(s_).Forget();
}

RillmarkDispatcher::~RillmarkDispatcher() { Dispose(); }

void RillmarkDispatcher::Dispose() {
  if (s_->quitListener) {
    engine::App* now = engine::App::TryCurrent();
    if (now && now == s_->app && now->serial() == s_->appSerial) now->RemoveLifecycleListener(s_->quitListener);
    s_->quitListener = 0;
  }
  s_->cancel.Cancel();
}

int RillmarkDispatcher::Interval() const { return s_->interval; }
void RillmarkDispatcher::SetInterval(int milliseconds) { s_->interval = milliseconds; }
int RillmarkDispatcher::RequestCountAtOnce() const { return s_->requestCount; }
void RillmarkDispatcher::SetRequestCountAtOnce(int count) { s_->requestCount = count; }
size_t RillmarkDispatcher::InFlightCount() const { return s_->inFlight.size(); }
int RillmarkDispatcher::FailedRounds() const { return s_->failedRounds; }
void RillmarkDispatcher::SetRequestTimeoutForTesting(double seconds) { s_->requestTimeout = seconds; }

SendOutcome RillmarkDispatcher::OutcomeOf(long code) {
  if (code >= 1 && code < 400) return SendOutcome::Taken;
  if (code >= 400 && code < 500) return SendOutcome::Refused;
  return SendOutcome::Unanswered;
}

int RillmarkDispatcher::RoundWait(int interval, int failedRounds) {
  interval = std::max(interval, 0);
  if (failedRounds <= 0) return interval;
  const int64_t wait = static_cast<int64_t>(std::max(interval, kMinBackOffMs)) << std::min(failedRounds, 20);
  return static_cast<int>(std::min<int64_t>(wait, std::max(kMaxRoundWaitMs, interval)));
}
bool RillmarkDispatcher::IsRunning() const { return s_->running; }

void RillmarkDispatcher::SendLogImmediately(const LogSchema& log) {
  if (s_->cancel.IsCancellationRequested() || s_->inFlight.count(log.LogSchemaId)) return;
  SendAndDeleteLog(s_, log, "AnalyticsSkiffSender.SendLogImmediatelyAsync:: Error - parsing logdata").Forget();
}

}  // namespace analytics
