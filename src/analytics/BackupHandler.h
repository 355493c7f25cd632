#pragma once
// Keeps the events that would be lost while the app quits on iOS (where the process may
// be ended before a send completes): once the quit is requested they are stored instead
// of sent, and the next start sends them again after its first scene has loaded.
#include <string>
#include <vector>

#include "src/analytics/EventParameters.h"

namespace analytics {

// One stored event.
struct LogEventBackup {
  std::string eventName;
  int analyticsType = 0;
  std::shared_ptr<EventParameters::Data> eventParamData;  // none: nothing to send again
};

class BackupHandler {
 public:
  static constexpr const char* kObjectsKey = "SvcPlatform_BackupLogs_Objects";
  static constexpr const char* kOldArrayKey = "SvcPlatform_BackupLogs_Array";
  static constexpr const char* kOldDictKey = "SvcPlatform_BackupLogs_Dict";

  // Hears the engine's quit request.
  static void BindEvents();
  static bool WantsToQuit();
  static bool isApplicationQuitting();
  // Running on iOS while the app quits.
  static bool CanOccurCrash();
  // Adds the event (a copy of its parameters) and stores the whole list again. Any
  // thread; other threads leave the storing to the main thread.
  static void BackupLogEvent(const std::string& eventName, int analyticsType, const EventParameters& parameters);
  static void BackupAllLogEvent();
  // After the first scene: reads and forgets the stored events, then sends each again
  // through the whole pipeline.
  static void AfterSceneLoad();
  static std::vector<LogEventBackup> LoadBackupLogs();
  static std::vector<LogEventBackup> backupLogs();
  static void Clear();

  // The stored form of a list, and back (throws on a text that is not such a list).
  static std::string Serialize(const std::vector<LogEventBackup>& logs);
  static std::vector<LogEventBackup> Deserialize(const std::string& text);
};

}  // namespace analytics
