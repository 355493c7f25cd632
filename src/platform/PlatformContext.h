#pragma once
// The platform core's own module context: the app configuration and its store type, the
// first-run flag, the install and last-played dates, and the recover point that decides
// whether a return from a pause counts as a new visit. It also saves the stored settings
// whenever the app may be killed without warning: at a pause, at focus loss and at quit.
#include <memory>
#include <optional>
#include <string>

#include "engine/task/Task.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/ConfigurationTable.h"
#include "src/platform/IApplicationEventListener.h"
#include "src/platform/IModuleContext.h"

namespace platform {

// Made with std::make_shared (the module list holds it): it hears the app's events
// through a weak handle to itself.
class PlatformContext final : public IModuleContext,
                              public IApplicationEventListener,
                              public IGuiListener,
                              public std::enable_shared_from_this<PlatformContext> {
 public:
  static constexpr const char* kConfigurationName = "svcplatform.configuration";
  static constexpr const char* kLastPlayed = "lastPlayed";
  static constexpr const char* kInstalled = "installed";
  static constexpr const char* kMigrationKey = "PC_DATETIME_COMPLETED_MIGRATION";

  // The context that last ran Initialize; none before step 4 of the start-up chain.
  static PlatformContext* Instance();
  static void SetInstance(PlatformContext* context);

  // Loaded on first read and cached; a missing or broken resource gives an empty table
  // (logged once), which every later read returns.
  static const ConfigurationTable& GetConfigurationTable();
  // Replaces the cached table (tests and tools).
  static void SetConfigurationTable(ConfigurationTable table);
  static StoreType storeType();
  // The text after the bundle id's last "." (all of it without one).
  static std::string AppID();
  std::string appID() const { return AppID(); }
  std::string appDisplayName() const;

  static bool IsCompletedMigration();
  static void SetIsCompletedMigration(bool done);  // saves
  bool IsNeedMigration() const { return !isFirstRun && !IsCompletedMigration(); }

  void Initialize() override;
  // Rewrites a date stored in an older, culture-dependent form in the current one, or
  // deletes it when it cannot be read.
  void MigrationDateTime(const std::string& key);

  int callbackOrder() const override { return 0; }
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override;
  void OnQuitting() override;
  void OnGuiEvent() override {}

  static inline bool hidePlatformContextMenu = false;
  std::string revision;
  std::string sharedRevision;
  bool isFirstRun = false;
  std::optional<std::string> recoverPoint;
  foundation::DateTime lastPlayed;
  foundation::DateTime installed;

 private:
  static engine::Task<void> RecordFpsAsync();
  static engine::Task<void> EchoInputAsync();
  static void StoreLastPlayedAndSave();
};

}  // namespace platform
