#include "src/analytics/skiff/AnalyticsSkiffSender.h"

#include "engine/app/Application.h"
#include "src/analytics/AnalyticsType.h"
#include "src/analytics/Constants.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Guid.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using foundation::DateTime;

// The service is asked at its root path: "http://host:port" becomes "http://host:port/".
std::string WithRootPath(std::string url) {
  const size_t scheme = url.find("://");
  const size_t from = scheme == std::string::npos ? 0 : scheme + 3;
  if (!url.empty() && url.find_first_of("/?#", from) == std::string::npos) url += "/";
  return url;
}

std::string TimeText(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                t.Second());
  return buf;
}

}  // namespace

AnalyticsSkiffSender::AnalyticsSkiffSender(std::string skiffLogUrl, std::string databasePath)
    : skiffLogUrl_(WithRootPath(std::move(skiffLogUrl))),
      database_(std::make_shared<RillmarkDatabase>(databasePath.empty() ? DefaultDatabasePath() : databasePath)),
      dataBuilder_(std::make_shared<RillmarkDataBuilder>(userProperties_)) {
  database_->EnsureCollection(DatabaseCollectionName);
}

AnalyticsSkiffSender::~AnalyticsSkiffSender() {
  database_->Close();
  dataBuilder_->Dispose();
  if (dispatcher_) dispatcher_->Dispose();
}

std::shared_ptr<AnalyticsSkiffSender> AnalyticsSkiffSender::FromSettings() {
  const std::string url = SvcModule::ConfigurationSystem::Configuration::Get(UrlSettingKey, "");
  if (url.empty()) Debugger::Warning("AnalyticsSkiffSender:: no service address is set (" + std::string(UrlSettingKey) + ")");
  return std::make_shared<AnalyticsSkiffSender>(url);
}

std::string AnalyticsSkiffSender::DefaultDatabasePath() {
  const std::string folder = engine::App::TryCurrent() ? engine::Application::persistentDataPath() : std::string();
  if (folder.empty()) {
    Debugger::Warning("AnalyticsSkiffSender:: no data folder; the event-log queue lives in memory only");
    return ":memory:";
  }
  return folder + "/" + DatabaseFileName;
}

int AnalyticsSkiffSender::AnalyticsType() const { return SKIFF; }

std::string AnalyticsSkiffSender::GetUserProperty(const std::string& key) {
  if (key.empty()) {
    Debugger::Assert(false, "AnalyticsSkiffSender.GetUserProperty key is null or empty and return empty string");
    return {};
  }
  for (const auto& [k, v] : *userProperties_)
    if (k == key) return v;
  Debugger::Warning("AnalyticsSkiffSender.GetUserProperty::" + key + " is empty");
  return {};
}

void AnalyticsSkiffSender::SetUserProperty(const std::string& key, const std::string& value) {
  if (key.empty()) {
    Debugger::Assert(false, "AnalyticsSkiffSender.SetUserProperty key is null or empty");
    return;
  }
  for (auto& [k, v] : *userProperties_)
    if (k == key) {
      v = value;
      return;
    }
  userProperties_->emplace_back(key, value);
}

EventParameters AnalyticsSkiffSender::MakeParamsFromValues(const std::vector<EventValue>& values) {
  return EventParameters::CreateDictFromValues(values);
}

void AnalyticsSkiffSender::SendLog(const std::string& eventName, const EventParameters& eventParameters) {
  if (eventName.empty()) {
    Debugger::Assert(false, "AnalyticsSkiffSender.SendLog eventName is null or empty");
    return;
  }
  DispatchLog(eventName, eventParameters.ToStringDictionary());
}

void AnalyticsSkiffSender::DispatchLog(const std::string& eventName, const StringDict& texts) {
  if (eventName.empty()) {
    Debugger::Assert(false, "AnalyticsSkiffSender.QueueLog eventName is null or empty");
    return;
  }
  LogSchema log;
  log.LogSchemaId = platform::Guid::NewText();
  log.TimeStamp = DateTime::UtcNow();
  log.EventName = eventName;
  // A parameter named like a fixed key throws here: the pipeline's guard reports it.
  log.Log = dataBuilder_->CreateSkiffLogData(eventName, log.TimeStamp, log.LogSchemaId, texts);
  if (log.Log.empty()) {
    Debugger::Error("AnalyticsSkiffSender.CreateSkiffLogData:: Error - logdata is null");
    return;
  }
  if (!database_->Insert(DatabaseCollectionName, log)) return;
  Debugger::Verbose("AnalyticsSkiffSender.QueueLog::LogData -" + eventName + " [" + TimeText(log.TimeStamp) + "] " +
                    log.LogSchemaId + "| " + std::to_string(log.Log.size()) + " params");
  if (!dispatcher_) {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return;
    Debugger::Verbose("AnalyticsSkiffSender.QueueLog::dispatcher initialized - start to dispatching");
    dispatcher_ = std::make_unique<RillmarkDispatcher>(DatabaseCollectionName, skiffLogUrl_, database_, dataBuilder_,
                                                       interval_, requestCountAtOnce_);
  }
  if (eventName == Constants::SESSION_EVENT) dispatcher_->SendLogImmediately(log);
}

void AnalyticsSkiffSender::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  if (dispatcher_) dispatcher_->SetInterval(milliseconds);
}

void AnalyticsSkiffSender::SetRequestCountAtOnce(int count) {
  requestCountAtOnce_ = count;
  if (dispatcher_) dispatcher_->SetRequestCountAtOnce(count);
}

}  // namespace analytics
