#include "src/account/sync/MirrowenConfig.h"

#include "src/network/config/ConfigKey.h"
#include "src/network/config/ConfigManager.h"

namespace account::sync {
namespace {
using SvcBQConfig::ConfigKey;
using SvcBQConfig::ConfigManager;

std::optional<MirrowenConfig>& Slot() {
  static std::optional<MirrowenConfig> slot;
  return slot;
}
int& Subscription() {
  static int id = 0;
  return id;
}
}  // namespace

const std::optional<MirrowenConfig>& MirrowenConfig::Config() {
  if (!Slot()) UpdateConfig();
  return Slot();
}

void MirrowenConfig::UpdateConfig() { Slot() = ConfigManager::GetConfig<MirrowenConfig>(ConfigKey::Mirrowen); }

void MirrowenConfig::OnChangeTargetEnvironment(SvcBQConfig::Environment env) {
  Slot() = ConfigManager::GetConfig<MirrowenConfig>(env, ConfigKey::Mirrowen);
}

void MirrowenConfig::AfterAssembliesLoaded() {
  auto& event = ConfigManager::OnChangeTargetEnvironment();
  event.Unsubscribe(Subscription());
  Subscription() = event.Subscribe([](SvcBQConfig::Environment env) { OnChangeTargetEnvironment(env); });
}

std::optional<std::string> MirrowenConfig::Url() {
  const auto& c = Config();
  return c ? std::optional<std::string>(c->url) : std::nullopt;
}
int32_t MirrowenConfig::TimeOutSec() {
  const auto& c = Config();
  return c ? c->timeOutSec : 15;
}
bool MirrowenConfig::UseAnonymousSync() {
  const auto& c = Config();
  return c && c->useAnonymousSync;
}
bool MirrowenConfig::HasConfig() { return Config().has_value(); }

void MirrowenConfig::ResetForTesting() {
  Slot().reset();
  ConfigManager::OnChangeTargetEnvironment().Unsubscribe(Subscription());
  Subscription() = 0;
}

}  // namespace account::sync
