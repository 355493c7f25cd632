#include "engine/app/AppSetup.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/app/ApplicationState.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/input/InputService.h"
#include "engine/prefs/EncryptedFileStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/task/TaskService.h"

namespace engine {

void SetUpApp(App& app) {
  app.Service<InputService>();
  app.Service<ApplicationState>();
  // Made up front so they see every component that goes away and drain posts from the
  // first frame, even before anything starts a routine or a task.
  app.Service<RoutineScheduler>();
  app.Service<TaskService>();
  const std::string& data = app.config().dataPath;
  if (data.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) Console::LogError("App: cannot make the data folder " + data + ": " + ec.message());
  auto path = (std::filesystem::path(data) / "settings.sqlite").string();
  app.Service<PrefsService>().SetStore(std::make_shared<SqlitePrefsStore>(path));
  app.Service<ProtectedPrefsService>().SetStore(std::make_shared<EncryptedFileStore>(data));
}

}  // namespace engine
