#include "src/platform/PlatformContext.h"

#include <cmath>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/settings/PlayerPrefsUtil.h"
#include "src/foundation/settings/SafeConvertUtil.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/FlagText.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/platform/native/NativeInterface.h"

namespace platform {
namespace {

using foundation::DateTime;
using SvcPlatform::Core::PlayerPrefsUtil;
using SvcPlatform::Core::SafeConvertUtil;
using SvcPlatform::Diagnostics::Debugger;

struct ContextState final : engine::AppService {
  explicit ContextState(engine::App&) {}
  PlatformContext* instance = nullptr;
  std::optional<ConfigurationTable> table;
};

ContextState& S() { return engine::App::Current().Service<ContextState>(); }

const char* PhaseName(engine::TouchPhase p) {
  switch (p) {
    case engine::TouchPhase::Began: return "Began";
    case engine::TouchPhase::Moved: return "Moved";
    case engine::TouchPhase::Stationary: return "Stationary";
    case engine::TouchPhase::Ended: return "Ended";
    case engine::TouchPhase::Canceled: return "Canceled";
  }
  return "";
}

// A touch position as the log shows it: "12" or "12.5", never "12.000000".
std::string Coordinate(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

std::string RecoverPointText(const std::optional<std::string>& rp) { return rp ? *rp : std::string("(none)"); }

}  // namespace

PlatformContext* PlatformContext::Instance() {
  auto* app = engine::App::TryCurrent();
  if (!app) return nullptr;
  auto* s = app->FindService<ContextState>();
  return s ? s->instance : nullptr;
}

void PlatformContext::SetInstance(PlatformContext* context) { S().instance = context; }

const ConfigurationTable& PlatformContext::GetConfigurationTable() {
  auto& s = S();
  if (s.table) return *s.table;
  try {
    auto text = engine::Resources::TryLoadText(kConfigurationName);
    if (!text) throw std::runtime_error(std::string("the resource ") + kConfigurationName + " is missing");
    s.table = ConfigurationTable::Parse(*text);
  } catch (const std::exception& e) {
    engine::Console::Log(std::string("PlatformContext.ConfigurationTable::exception: ") + e.what());
    s.table = ConfigurationTable{};
  }
  return *s.table;
}

void PlatformContext::SetConfigurationTable(ConfigurationTable table) { S().table = std::move(table); }

StoreType PlatformContext::storeType() { return GetConfigurationTable().storeType; }

std::string PlatformContext::AppID() {
  const std::string& bundle = GetConfigurationTable().bundle;
  size_t dot = bundle.rfind('.');
  return dot == std::string::npos ? bundle : bundle.substr(dot + 1);
}

std::string PlatformContext::appDisplayName() const { return engine::Application::productName(); }

bool PlatformContext::IsCompletedMigration() { return PlayerPrefsUtil::GetBool(kMigrationKey, false); }

void PlatformContext::SetIsCompletedMigration(bool done) {
  PlayerPrefsUtil::SetBool(kMigrationKey, done);
  engine::Prefs::Save();
}

void PlatformContext::Initialize() {
  Debugger::Verbose("PlatformContext.Initialize : START");
  SetInstance(this);
  isFirstRun = !engine::Prefs::HasKey(kLastPlayed);
  if (!isFirstRun && !IsCompletedMigration()) {
    MigrationDateTime(kLastPlayed);
    MigrationDateTime(kInstalled);
    SetIsCompletedMigration(true);
  }
  lastPlayed = PlayerPrefsUtil::GetDateTime(kLastPlayed, DateTime::UtcNow());
  DateTime stored;
  if (engine::Prefs::HasKey(kInstalled) &&
      SafeConvertUtil::TryStringToDateTime(engine::Prefs::GetString(kInstalled, ""), stored, PlayerPrefsUtil::DateFormat)) {
    installed = stored;
  } else {
    installed = DateTime::UtcNow();
    PlayerPrefsUtil::SetDateTime(kInstalled, installed);
    engine::Prefs::Save();
  }

  Debugger::Info("Initialize Debugger");
  Debugger::Info(std::string("Debugger.EnableLocalLog:") + Flag(Debugger::EnableLocalLog()));
  std::string banner = "============================================================\n    " + appID() + " (" +
                       NativeInterface::GetBundleIdentifier() + ") Version: " + NativeInterface::GetBundleVersion() + "[r" +
                       revision + "/" + sharedRevision + "]";
  if (Debugger::EnableLocalLog()) banner += "\n\tVID: " + Profile::VID();
  banner += "\n\tScreen - Width: " + std::to_string(engine::Screen::width()) +
            ", Height: " + std::to_string(engine::Screen::height()) +
            "\n============================================================";
  Debugger::Info(banner);

  if (Profile::IsEchoInput()) {
    Debugger::Verbose("IsEchoInput");
    EchoInputAsync().Forget();
  }
  RecordFpsAsync().Forget();
  ApplicationEventHelper::AddListener(shared_from_this());
  ApplicationEventHelper::AddGuiListener(shared_from_this());
  Debugger::Verbose("PlatformContext.Initialize : END");
}

void PlatformContext::MigrationDateTime(const std::string& key) {
  Debugger::Log("MigrationDateTime::" + key);
  if (!engine::Prefs::HasKey(key)) {
    Debugger::Log("MigrationDateTime::" + key + " not found");
    return;
  }
  if (auto parsed = DateTime::TryParseInvariant(engine::Prefs::GetString(key, ""))) {
    PlayerPrefsUtil::SetDateTime(key, *parsed);
    engine::Prefs::Save();
    return;
  }
  Debugger::Log("MigrationDateTime::" + key + " migration parse fail");
  engine::Prefs::DeleteKey(key);
}

void PlatformContext::StoreLastPlayedAndSave() {
  PlayerPrefsUtil::SetDateTime(kLastPlayed, DateTime::UtcNow());
  engine::Prefs::Save();
}

void PlatformContext::OnFocusChanged(bool focused) {
  // A phone may kill an app that lost focus without pausing it first.
  if (!focused) engine::Prefs::Save();
}

void PlatformContext::OnPauseChanged(bool paused) {
  Debugger::Verbose(std::string("PlatformContext.OnPauseChanged : ") + Flag(paused) +
                    " recoverPoint : " + RecoverPointText(recoverPoint));
  if (paused) {
    StoreLastPlayedAndSave();
    return;
  }
  if (!recoverPoint) Platform::InvokeOnEnterFromApplicationPause();
  recoverPoint.reset();
  Profile::UpdateSessionStartTime();
}

void PlatformContext::OnQuitting() {
  Debugger::Verbose("PlatformContext.OnQuitting : recoverPoint : " + RecoverPointText(recoverPoint));
  StoreLastPlayedAndSave();
}

engine::Task<void> PlatformContext::RecordFpsAsync() {
  for (;;) {
    const int frames = engine::Time::frameCount();
    const double since = engine::Time::realtimeSinceStartup();
    engine::Task<void> wait = engine::Delay(2.0, engine::DelayKind::Scaled);
    co_await wait;
    const double elapsed = engine::Time::realtimeSinceStartup() - since;
    if (elapsed <= 0) continue;
    Profile::UpdateFPSHistory(static_cast<float>(std::nearbyint((engine::Time::frameCount() - frames) / elapsed)));
  }
}

engine::Task<void> PlatformContext::EchoInputAsync() {
  for (;;) {
    if (engine::Input::touchCount() > 0) {
      engine::Touch touch = engine::Input::GetTouch(0);
      Debugger::Verbose(std::string("EI] ") + PhaseName(touch.phase) + " (" + Coordinate(touch.position.x) + "," +
                        Coordinate(touch.position.y) + ")");
    }
    engine::Task<void> next = engine::Yield();
    co_await next;
  }
}

}  // namespace platform
