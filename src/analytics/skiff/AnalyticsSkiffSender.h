#pragma once
// The event-log service's channel (SKIFF): every event becomes a flat record of texts,
// stored at once in the local queue ("analyticsskiffsender.db" in the user's data
// folder), and the dispatcher sends the stored records in rounds. Nothing is lost while
// the device is offline or when the app is killed; records older than three days are
// dropped when the dispatcher next starts.
//
//   auto sender = AnalyticsSkiffSender::FromSettings();    // "SkiffLogUrl" of the module settings
//   AnalyticsHelper::AddSender(sender);                   // last of the senders
//
// The dispatcher starts with the first event logged while the device is online. Only
// the user property "VantorId" reaches the record. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "src/analytics/IAnalyticsRequestableSender.h"
#include "src/analytics/IAnalyticsSender.h"
#include "src/analytics/skiff/RillmarkDatabase.h"
#include "src/analytics/skiff/RillmarkDataBuilder.h"
#include "src/analytics/skiff/RillmarkDispatcher.h"

namespace analytics {

class AnalyticsSkiffSender final : public IAnalyticsSender, public IAnalyticsRequestableSender {
 public:
  static constexpr const char* DatabaseCollectionName = "rillmark";
  static constexpr const char* DatabaseFileName = "analyticsskiffsender.db";
  // The module setting that holds the service's root address.
  static constexpr const char* UrlSettingKey = "SkiffLogUrl";

  // `databasePath` empty: the file in the user's data folder (memory only without one).
  explicit AnalyticsSkiffSender(std::string skiffLogUrl, std::string databasePath = {});
  ~AnalyticsSkiffSender() override;
  static std::shared_ptr<AnalyticsSkiffSender> FromSettings();
  // "<data folder>/analyticsskiffsender.db", or ":memory:" without a data folder.
  static std::string DefaultDatabasePath();

  int AnalyticsType() const override;
  std::string GetUserProperty(const std::string& key) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  EventParameters MakeParamsFromValues(const std::vector<EventValue>& values) override;
  void SendLog(const std::string& eventName, const EventParameters& eventParameters) override;
  void SetInterval(int milliseconds) override;
  void SetRequestCountAtOnce(int count) override;

  // Queues the event's record (and starts the dispatcher when online).
  void DispatchLog(const std::string& eventName, const StringDict& texts);

  const std::string& SkiffLogUrl() const { return skiffLogUrl_; }
  const std::string& LogDatabasePath() const { return database_->path(); }
  RillmarkDatabase& database() { return *database_; }
  RillmarkDataBuilder& dataBuilder() { return *dataBuilder_; }
  RillmarkDispatcher* dispatcher() { return dispatcher_.get(); }
  int interval() const { return interval_; }
  int requestCountAtOnce() const { return requestCountAtOnce_; }

 private:
  std::string skiffLogUrl_;
  std::shared_ptr<StringDict> userProperties_ = std::make_shared<StringDict>();
  std::shared_ptr<RillmarkDatabase> database_;
  std::shared_ptr<RillmarkDataBuilder> dataBuilder_;
  std::unique_ptr<RillmarkDispatcher> dispatcher_;
  int interval_ = 1000;
  int requestCountAtOnce_ = 10;
};

}  // namespace analytics
