#include "src/account/login/VantorConfig.h"

#include "src/network/config/ConfigKey.h"
#include "src/network/config/ConfigManager.h"

namespace account {
namespace {
using SvcBQConfig::ConfigKey;
using SvcBQConfig::ConfigManager;

std::optional<VantorConfig>& Slot() {
  static std::optional<VantorConfig> slot;
  return slot;
}
int& Subscription() {
  static int id = 0;
  return id;
}
}  // namespace

const std::optional<VantorConfig>& VantorConfig::Config() {
  if (!Slot()) UpdateConfig();
  return Slot();
}

void VantorConfig::UpdateConfig() { Slot() = ConfigManager::GetConfig<VantorConfig>(ConfigKey::Vantor); }

void VantorConfig::OnChangeTargetEnvironment(SvcBQConfig::Environment env) {
  Slot() = ConfigManager::GetConfig<VantorConfig>(env, ConfigKey::Vantor);
}

void VantorConfig::AfterAssembliesLoaded() {
  auto& event = ConfigManager::OnChangeTargetEnvironment();
  event.Unsubscribe(Subscription());
  Subscription() = event.Subscribe([](SvcBQConfig::Environment env) { OnChangeTargetEnvironment(env); });
}

std::optional<std::string> VantorConfig::LoginUrl() {
  const auto& c = Config();
  return c ? std::optional<std::string>(c->loginUrl) : std::nullopt;
}

std::optional<std::string> VantorConfig::SocialUrl() {
  const auto& c = Config();
  return c ? std::optional<std::string>(c->socialUrl) : std::nullopt;
}

int32_t VantorConfig::TimeOutSec() {
  const auto& c = Config();
  return c ? c->timeOutSec : 15;
}

void VantorConfig::ResetForTesting() {
  Slot().reset();
  ConfigManager::OnChangeTargetEnvironment().Unsubscribe(Subscription());
  Subscription() = 0;
}

}  // namespace account
