#include "src/analytics/BackupHandler.h"

#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/MainThread.h"
#include "src/analytics/AnalyticsManager.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/PerAppState.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using foundation::Json;

struct State {
  std::vector<LogEventBackup> backupLogs;
  bool isApplicationQuitting = false;
  int quitListener = 0;
};

platform::detail::PerAppState<State>& S() {
  static platform::detail::PerAppState<State> s;
  return s;
}

bool OnMainThread() { return Debugger::CurrentManagedThreadId() == Debugger::mainThreadId(); }

Json DataJson(const EventParameters::Data& data) {
  Json dict = Json::object();
  for (const auto& [k, v] : data.dict) dict[k] = v.ToJson();
  Json array = Json::array();
  for (const auto& v : data.array) array.push_back(v.ToJson());
  return Json{{"dict", dict}, {"array", array}};
}

std::shared_ptr<EventParameters::Data> DataFrom(const Json& json) {
  if (!json.is_object()) return nullptr;
  auto data = std::make_shared<EventParameters::Data>();
  if (auto it = json.find("dict"); it != json.end() && it->is_object())
    for (auto e = it->begin(); e != it->end(); ++e) data->dict.emplace_back(e.key(), EventValue::FromJson(e.value()));
  if (auto it = json.find("array"); it != json.end() && it->is_array())
    for (const auto& v : *it) data->array.push_back(EventValue::FromJson(v));
  return data;
}

}  // namespace

void BackupHandler::BindEvents() {
  auto* app = engine::App::TryCurrent();
  if (!app) return;
  int id = app->AddLifecycleListener([](const char* event, bool) {
    if (std::string(event) == "wantsToQuit") WantsToQuit();
  });
  int previous = S().Write([id](State& s) { return std::exchange(s.quitListener, id); });
  if (previous) app->RemoveLifecycleListener(previous);
}

bool BackupHandler::WantsToQuit() {
  Debugger::Verbose("-------- AnalyticsManager :: WantsToQuit");
  S().Write([](State& s) { s.isApplicationQuitting = true; });
  return true;
}

bool BackupHandler::isApplicationQuitting() {
  return S().Read([](const State& s) { return s.isApplicationQuitting; });
}

bool BackupHandler::CanOccurCrash() { return platform::ApplicationUtil::IsRuntimeIOS() && isApplicationQuitting(); }

void BackupHandler::BackupLogEvent(const std::string& eventName, int analyticsType, const EventParameters& parameters) {
  LogEventBackup entry{eventName, analyticsType, parameters.Clone().data()};
  S().Write([&](State& s) { s.backupLogs.push_back(std::move(entry)); });
  if (OnMainThread()) BackupAllLogEvent();
  else engine::MainThread::Post([] { BackupAllLogEvent(); });
}

void BackupHandler::BackupAllLogEvent() {
  try {
    engine::Prefs::SetString(kObjectsKey, Serialize(backupLogs()));
    engine::Prefs::Save();
  } catch (const std::exception& e) {
    Debugger::Assert(false, std::string("BackupAllLogEventArray Failed ") + e.what());
  }
}

std::vector<LogEventBackup> BackupHandler::backupLogs() {
  return S().Read([](const State& s) { return s.backupLogs; });
}

std::string BackupHandler::Serialize(const std::vector<LogEventBackup>& logs) {
  Json array = Json::array();
  for (const auto& log : logs) {
    Json entry{{"eventName", log.eventName}, {"analyticsType", log.analyticsType}};
    entry["eventParamData"] = log.eventParamData ? DataJson(*log.eventParamData) : Json(nullptr);
    array.push_back(std::move(entry));
  }
  return foundation::SimpleJsonConverter::Serializer()->Serialize(array);
}

std::vector<LogEventBackup> BackupHandler::Deserialize(const std::string& text) {
  Json array = foundation::SimpleJsonConverter::Serializer()->Deserialize(text);
  if (!array.is_array()) throw foundation::JsonSerializationException("the stored backup is not a list");
  std::vector<LogEventBackup> logs;
  for (const auto& entry : array) {
    if (!entry.is_object()) throw foundation::JsonSerializationException("a stored backup entry is not an object");
    LogEventBackup log;
    foundation::JsonReadMember(entry, "eventName", log.eventName);
    foundation::JsonReadMember(entry, "analyticsType", log.analyticsType);
    if (auto it = entry.find("eventParamData"); it != entry.end()) log.eventParamData = DataFrom(*it);
    logs.push_back(std::move(log));
  }
  return logs;
}

std::vector<LogEventBackup> BackupHandler::LoadBackupLogs() {
  if (!engine::Prefs::HasKey(kObjectsKey)) {
    Debugger::Verbose("BackupLogs not found");
    return {};
  }
  try {
    return Deserialize(engine::Prefs::GetString(kObjectsKey, ""));
  } catch (const std::exception& e) {
    Debugger::Assert(false, std::string("LoadBackupLogs Failed ") + e.what());
    return {};
  }
}

void BackupHandler::AfterSceneLoad() {
  std::vector<LogEventBackup> loaded = LoadBackupLogs();
  for (const char* key : {kOldArrayKey, kOldDictKey, kObjectsKey}) engine::Prefs::DeleteKey(key);
  // Forgotten for good before they go out again, so a crash meanwhile cannot send them twice.
  engine::Prefs::Save();
  for (const auto& log : loaded)
    if (log.eventParamData) AnalyticsManager::LogEvent(log.eventName, log.analyticsType, EventParameters(log.eventParamData));
}

void BackupHandler::Clear() {
  for (const char* key : {kOldArrayKey, kOldDictKey, kObjectsKey}) engine::Prefs::DeleteKey(key);
  S().Write([](State& s) { s.backupLogs.clear(); });
}

}  // namespace analytics
