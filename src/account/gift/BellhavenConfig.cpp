/*
 * Serves Url and TimeOutSec from a slot that Config fills on demand and that, once
 * AfterAssembliesLoaded has subscribed, each environment change overwrites, so callers see new
 * values on their next call.
 */
#include "src/account/gift/BellhavenConfig.h"

#include "src/network/config/ConfigKey.h"
#include "src/network/config/ConfigManager.h"

namespace account::gift {
namespace {
using SvcBQConfig::ConfigKey;
using SvcBQConfig::ConfigManager;

std::optional<BellhavenConfig>& Slot() {
  static std::optional<BellhavenConfig> slot;
  return slot;
}
int& Subscription() {
  static int id = 0;
  return id;
}
}  // namespace

const std::optional<BellhavenConfig>& BellhavenConfig::Config() {
  if (!Slot()) Slot() = ConfigManager::GetConfig<BellhavenConfig>(ConfigKey::Bellhaven);
  return Slot();
}

void BellhavenConfig::OnChangeTargetEnvironment(SvcBQConfig::Environment env) {
  Slot() = ConfigManager::GetConfig<BellhavenConfig>(env, ConfigKey::Bellhaven);
}

void BellhavenConfig::AfterAssembliesLoaded() {
  auto& event = ConfigManager::OnChangeTargetEnvironment();
  // Dropping the previous id first keeps one subscription however often this runs; otherwise each
  // repeat would add another reload per change.
  event.Unsubscribe(Subscription());
  Subscription() = event.Subscribe([](SvcBQConfig::Environment env) { OnChangeTargetEnvironment(env); });
}

std::optional<std::string> BellhavenConfig::Url() {
  const auto& c = Config();
  // Copies the text, so the result outlives a later replacement of the slot.
  return c ? std::optional<std::string>(c->url) : std::nullopt;
}
int32_t BellhavenConfig::TimeOutSec() {
  const auto& c = Config();
  return c ? c->timeOutSec : kDefaultTimeOutSec;
}

void BellhavenConfig::ResetForTesting() {
  Slot().reset();
  ConfigManager::OnChangeTargetEnvironment().Unsubscribe(Subscription());
  Subscription() = 0;
}

}  // namespace account::gift
