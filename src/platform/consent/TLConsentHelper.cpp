#include "src/platform/consent/TLConsentHelper.h"

#include <memory>

#include "src/platform/consent/TLConsentBehaviour.h"

namespace platform {
namespace {

using Flag = std::shared_ptr<bool>;

// Runs the step with a callback that raises the flag, then waits for it, looking once a
// frame. Without a consent object (its template missing, asserted) there is nothing to wait for.
engine::Task<void> RunAndWait(void (TLConsentBehaviour::*step)(std::function<void()>)) {
  TLConsentBehaviour* consent = TLConsentBehaviour::Instance();
  if (!consent) co_return;
  Flag finished = std::make_shared<bool>(false);
  (consent->*step)([finished] { *finished = true; });
  co_await engine::WaitUntil([](const Flag& f) { return *f; }, finished);
}

}  // namespace

engine::Task<void> TLConsentHelper::BeginAsync() { return RunAndWait(&TLConsentBehaviour::Begin); }

engine::Task<void> TLConsentHelper::BeginCmpAsync() {
  TLConsentBehaviour::Instance();
  return TLConsentBehaviour::BeginCmp();
}

engine::Task<void> TLConsentHelper::BeginATTAsync() { return RunAndWait(&TLConsentBehaviour::BeginATT); }

engine::Task<void> TLConsentHelper::BeginAllAsync() {
  engine::Task<void> terms = BeginAsync();
  co_await terms;
  engine::Task<void> form = BeginCmpAsync();
  co_await form;
  engine::Task<void> tracking = BeginATTAsync();
  co_await tracking;
}

void TLConsentHelper::ShowOptOutAdsSetting(std::function<void()> callback) {
  TLConsentBehaviour::Instance();
  TLConsentBehaviour::ShowOptOutAdsSetting(std::move(callback)).Forget();
}

engine::Task<void> TLConsentHelper::ShowOptOutAdsSettingAsync() {
  TLConsentBehaviour::Instance();
  Flag finished = std::make_shared<bool>(false);
  TLConsentBehaviour::ShowOptOutAdsSetting([finished] { *finished = true; }).Forget();
  co_await engine::WaitUntil([](const Flag& f) { return *f; }, finished);
}

void TLConsentHelper::Begin(std::function<void()> callback) {
  if (TLConsentBehaviour* consent = TLConsentBehaviour::Instance()) consent->Begin(std::move(callback));
}

void TLConsentHelper::BeginATT(std::function<void()> callback) {
  if (TLConsentBehaviour* consent = TLConsentBehaviour::Instance()) consent->BeginATT(std::move(callback));
}

}  // namespace platform
