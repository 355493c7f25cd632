// The start-up chain of the platform root.
#include <array>
#include <memory>

#include "engine/core/Console.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/AsyncUtility.h"
#include "src/platform/FlagText.h"
#include "src/platform/Module.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformState.h"
#include "src/platform/Profile.h"

namespace platform {

using detail::PlatformState;
using SvcPlatform::Diagnostics::Debugger;

namespace {

struct ChainStep {
  const char* className;
  const char* methodName;
  engine::Task<void> (*run)(Progress);
};

const std::array<ChainStep, 6>& Steps() {
  static const std::array<ChainStep, 6> steps{{
      {"Platform", "PreventInvalidCalendarException", &Platform::PreventInvalidCalendarException},
      {"Platform", "InitConsentAsync", &Platform::InitConsentAsync},
      {"Platform", "InvokeInitBass", &Platform::InvokeInitBass},
      {"Module", "InitAsync", &Module::InitAsync},
      {"Profile", "Init", &Profile::Init},
      {"Platform", "InvokeOnCompleteInitializeAsync", &Platform::InvokeOnCompleteInitializeAsync},
  }};
  return steps;
}

// Maps a step's own 0..1 onto its share [from, from + width) of the caller's sink.
Progress Slice(const Progress& outer, float from, float width) {
  if (!outer) return {};
  return [outer, from, width](float p) { outer(from + p * width); };
}

engine::Task<void> RunChainStep(int i, Progress progress) {
  const ChainStep& step = Steps()[i];
  Debugger::Verbose(std::string("RunActions: Platform.InitAsync Called: ") + step.className + "." + step.methodName);
  const float n = static_cast<float>(Steps().size());
  engine::Task<void> running = step.run(Slice(progress, static_cast<float>(i) / n, 1.0f / n));
  co_await running;
}

engine::Task<void> CallConsentListener(int i, std::shared_ptr<OnChangeConsentAgreeEvent> listener, int n, CONSENT type,
                                       bool isAgree, Progress progress) {
  Debugger::Verbose("RunActions: Platform.InvokeOnChangeConsentAgreeAsync: Called " + std::to_string(i) + ": " +
                    (listener ? listener->Name() : std::string("(none)")));
  if (listener && listener->fn) listener->fn(type, isAgree);
  Report(progress, static_cast<float>(i + 1) / static_cast<float>(n));
  co_return;
}

engine::Task<void> CallCompletionListener(int i, std::shared_ptr<OnCompleteInitializeEvent> listener, int n,
                                          Progress progress) {
  if (!listener || !listener->fn) co_return;
  Debugger::Verbose("RunActions: Platform.InvokeOnCompleteInitializeAsync: Called " + std::to_string(i) + ": " +
                    listener->Name());
  engine::Task<void> running = listener->fn(Slice(progress, static_cast<float>(i) / n, 1.0f / n));
  co_await running;
}

template <class L>
AsyncUtility::Describe DescribeListeners(std::vector<std::shared_ptr<L>> listeners) {
  return [listeners](int i) {
    const auto& l = listeners.at(i);
    return l ? l->Name() : std::string("(none)");
  };
}

}  // namespace

engine::Task<void> Platform::InitAsync(Progress progress) {
  engine::Task<void> chain = AsyncUtility::RunActions(
      "InitAsync", static_cast<int>(Steps().size()), [progress](int i) { return RunChainStep(i, progress); }, LongTaskTime,
      [](int i) { return std::string(Steps()[i].className) + "." + Steps()[i].methodName; });
  co_await chain;
  PlatformState::Get().isInitialized = true;
}

engine::Task<void> Platform::PreventInvalidCalendarException(Progress progress) {
  // Every date text of this program is written and read in one culture-neutral form
  // (foundation::DateTime), so no culture's calendar has to be made ready first.
  Report(progress, 1);
  co_return;
}

engine::Task<void> Platform::InitConsentAsync(Progress progress) {
  const bool tos = IsTOSAgreed();
  engine::Console::Log(std::string("Tollary.GDPR.Promotion.GDPRAgreeAdvertisement::IsTOSAgreed: ") + Flag(tos));
  engine::Task<void> terms = InvokeOnChangeConsentAgreeAsync(CONSENT::TOS_Agreed, tos, Slice(progress, 0, 0.5f));
  co_await terms;
  if (IsNeedTargetingAdsAgree()) {
    const bool targeting = IsTargetingAdsAgreed();
    engine::Console::Log(std::string("Tollary.GDPR.Promotion.GDPRAgreeAdvertisement::IsTargetingAdsAgreed: ") +
                         Flag(targeting));
    engine::Task<void> ads = InvokeOnChangeConsentAgreeAsync(CONSENT::Targeting_Ads_Agreed, targeting, {});
    co_await ads;
  }
  Report(progress, 1);
}

engine::Task<void> Platform::InvokeInitBass(Progress progress) {
  InitBAAS().Raise();
  Report(progress, 1);
  co_return;
}

engine::Task<void> Platform::InvokeOnChangeConsentAgreeAsync(CONSENT type, bool isAgree, Progress progress) {
  // The count and the entries are taken now: a listener added meanwhile waits for the next broadcast.
  auto listeners = PlatformState::Get().onChangeConsentAgreeEvents;
  const int n = static_cast<int>(listeners.size());
  engine::Task<void> run = AsyncUtility::RunActions(
      "InvokeOnChangeConsentAgreeAsync", n,
      [listeners, n, type, isAgree, progress](int i) { return CallConsentListener(i, listeners[i], n, type, isAgree, progress); },
      LongTaskTime, DescribeListeners(listeners));
  co_await run;
}

engine::Task<void> Platform::InvokeOnCompleteInitializeAsync(Progress progress) {
  auto listeners = PlatformState::Get().onCompleteInitializeEvents;
  const int n = static_cast<int>(listeners.size());
  engine::Task<void> run = AsyncUtility::RunActions(
      "InvokeOnCompleteInitializeAsync", n,
      [listeners, n, progress](int i) { return CallCompletionListener(i, listeners[i], n, progress); }, LongTaskTime,
      DescribeListeners(listeners));
  co_await run;
}

void Platform::InitConsent() {
  const bool tos = IsTOSAgreed();
  engine::Console::Log(std::string("Tollary.GDPR.Promotion.GDPRAgreeAdvertisement::IsTOSAgreed: ") + Flag(tos));
  auto listeners = PlatformState::Get().onChangeConsentAgreeEvents;
  for (auto& l : listeners)
    if (l && l->fn) l->fn(CONSENT::TOS_Agreed, tos);
  if (!IsNeedTargetingAdsAgree()) return;
  engine::Console::Log(std::string("Tollary.GDPR.Promotion.GDPRAgreeAdvertisement::IsTargetingAdsAgreed: ") +
                       Flag(IsTargetingAdsAgreed()));
  for (auto& l : listeners)
    if (l && l->fn) l->fn(CONSENT::Targeting_Ads_Agreed, IsTargetingAdsAgreed());
}

void Platform::InvokeOnCompleteInitialize() {
  auto listeners = PlatformState::Get().onCompleteInitializeEvents;
  for (auto& l : listeners) {
    if (!l || !l->fn) continue;
    l->fn({}).Forget();
  }
}

}  // namespace platform
