#include "src/analytics/skiff/RillmarkDispatcher.h"

#include <map>
#include <set>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Delay.h"
#include "engine/task/Task.h"
#include "engine/web/Request.h"
#include "engine/web/Uri.h"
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
  engine::CancellationTokenSource cancel;
  std::map<int, std::shared_ptr<engine::web::Request>> requestSet;
  int nextRequest = 0;
  std::set<std::string> inFlight;  // ids of the records being sent
  bool running = true;
  engine::App* app = nullptr;
  uint64_t appSerial = 0;
  int quitListener = 0;
};

namespace {

using State = RillmarkDispatcher::State;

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
std::shared_ptr<engine::web::Request> StartRequest(State& s, const StringDict& record, int& key) {
  const std::string address = AnalyticsUtils::AddDict2Uri(s.url, record);
  Debugger::Verbose("AnalyticsSkiffSender.SendLog::url: " + address);
  auto request = std::make_shared<engine::web::Request>(engine::web::Request::Get(address));
  request->SetTimeout(RillmarkDispatcher::kRequestTimeoutSeconds);
  key = ++s.nextRequest;
  s.requestSet[key] = request;
  return request;
}

// Whether the service took the record; the request is released either way.
bool FinishRequest(State& s, int key, engine::web::Request& request) {
  s.requestSet.erase(key);
  const long code = request.responseCode();
  const std::string detail = ", err:" + request.error() + ", code:" + std::to_string(code);
  const std::string address = engine::web::UrlForLog(request.url());
  request.Dispose();
  if (code >= 1 && code < 400) {
    Debugger::Verbose("AnalyticsSkiffSender.SendLog:: Complete url: " + address + detail);
    return true;
  }
  Debugger::Verbose("AnalyticsSkiffSender.SendLog:: Complete with error code response: " + std::to_string(code) + detail);
  return false;
}

// Settles a record after a send that did not succeed: its try counts, and the sixth
// deletes it.
void CountFailedTry(State& s, const LogSchema& log) {
  if (log.TryCount >= RillmarkDispatcher::kMaxTryCount) s.database->Delete(s.collection, log.LogSchemaId);
  else s.database->Update(s.collection, log.LogSchemaId, LogState::FAILURE, log.TryCount + 1);
}

// One coroutine per record that nobody awaits, with the request awaited in its own body:
// when the app ends with the request unanswered, the engine frees this frame and nothing
// is left waiting on it (a nested task awaited here would keep its awaiter alive).
engine::Task<void> SendAndDeleteLog(std::shared_ptr<State> s, LogSchema log, const char* loadError) {
  InFlight mark(s, log.LogSchemaId);
  std::optional<StringDict> record = s->builder->TryCreateSkiffLogLoadingData(log);
  if (!record) {
    Debugger::Error(loadError);
    CountFailedTry(*s, log);
    co_return;
  }
  // Written before the request leaves: an exit from here on leaves it SENDING, which the
  // next start counts as a try.
  s->database->Update(s->collection, log.LogSchemaId, LogState::SENDING, log.TryCount);
  int key = 0;
  std::shared_ptr<engine::web::Request> request = StartRequest(*s, *record, key);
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
  const bool sent = FinishRequest(*s, key, *request) && !failed;
  if (!s->database->IsOpen()) co_return;
  if (sent) s->database->Delete(s->collection, log.LogSchemaId);
  else CountFailedTry(*s, log);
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
  auto [refreshed, dropped] = s.database->SettleCutOffSends(s.collection, RillmarkDispatcher::kMaxTryCount, s.inFlight);
  if (refreshed > 0) Debugger::Verbose("AnalyticsSkiffSender.MakeStateFresh:: " + std::to_string(refreshed) + " logs was refreshing");
  if (dropped > 0) Debugger::Verbose("AnalyticsSkiffSender.MakeStateFresh:: " + std::to_string(dropped) + " logs had no try left");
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
      while (!s->builder->IsValidServerTime()) co_await engine::Yield(token);
      if (!Online()) continue;
      if (!s->database->IsOpen()) break;
      RequestLogs(s, s->requestCount);
    }
  } catch (const engine::OperationCanceledException& e) {
    Debugger::Warning(std::string("AnalyticsSkiffSender.RillmarkDispatcher:: Stopped due to cancellation :") + e.what());
  }
  s->running = false;
}

void OnWantsToQuit(State& s) {
  if (s.requestSet.empty()) return;
  Debugger::Verbose("-------- AnalyticsSkiffSender :: WantsToQuit");
  const size_t count = s.requestSet.size();
  for (auto& [key, request] : s.requestSet) request->Abort();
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
    s_->quitListener = app->AddLifecycleListener([weak = std::weak_ptr<State>(s_)](const char* event, bool) {
      if (std::string_view(event) != "wantsToQuit") return;
      if (auto s = weak.lock()) OnWantsToQuit(*s);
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
bool RillmarkDispatcher::IsRunning() const { return s_->running; }

void RillmarkDispatcher::SendLogImmediately(const LogSchema& log) {
  if (s_->cancel.IsCancellationRequested() || s_->inFlight.count(log.LogSchemaId)) return;
  SendAndDeleteLog(s_, log, "AnalyticsSkiffSender.SendLogImmediatelyAsync:: Error - parsing logdata").Forget();
}

}  // namespace analytics
