#include "src/platform/storeupdate/AppUpdateHelper.h"

#include <stdexcept>

#include "engine/core/ExceptionText.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/PerAppState.h"

namespace SvcModule::StoreUpdateGoogleStore {
namespace {

using sdk::appupdate::UpdateInfo;
using sdk::appupdate::UpdateInfoResult;
using sdk::appupdate::UpdateOptions;
using sdk::appupdate::UpdateOutcome;
using SvcPlatform::Diagnostics::Debugger;

struct HelperState {
  bool isInitialized = false;
  bool isSuccess = false;
  std::optional<sdk::appupdate::AppUpdateManager> manager;
  std::optional<UpdateInfo> info;
};

platform::detail::PerAppState<HelperState>& S() {
  static platform::detail::PerAppState<HelperState> state;
  return state;
}

// The library may answer on any thread; the task completes on the main loop.
template <class T>
void Complete(engine::CompletionSource<T> source, T value) {
  if (engine::MainThread::IsMainThread()) source.TrySetResult(std::move(value));
  else engine::MainThread::Post([source, value]() mutable { source.TrySetResult(std::move(value)); });
}

template <class T>
engine::Task<T> AwaitAnswer(engine::CompletionSource<T> source, engine::CancellationToken cancellation) {
  engine::CancellationRegistration registration = cancellation.Register([source]() mutable { source.TrySetCanceled(); });
  engine::Task<T> answer = source.task();
  struct Unregister {
    engine::CancellationRegistration& r;
    ~Unregister() { r.Dispose(); }
  } unregister{registration};
  co_return co_await answer;
}

engine::Task<UpdateOutcome> RunUpdate(sdk::appupdate::AppUpdateManager manager, UpdateInfo info, UpdateOptions options) {
  engine::CompletionSource<UpdateOutcome> source;
  manager.StartUpdate(info, options, [source](UpdateOutcome outcome) { Complete(source, std::move(outcome)); });
  engine::Task<UpdateOutcome> answer = AwaitAnswer(source, {});
  co_return co_await answer;
}

}  // namespace

bool AppUpdateHelper::IsInitialized() { return S().Read([](const HelperState& s) { return s.isInitialized; }); }
bool AppUpdateHelper::IsSuccess() { return S().Read([](const HelperState& s) { return s.isSuccess; }); }
std::optional<sdk::appupdate::AppUpdateManager> AppUpdateHelper::AppUpdateManager() {
  return S().Read([](const HelperState& s) { return s.manager; });
}
std::optional<UpdateInfo> AppUpdateHelper::AppUpdateInfo() {
  return S().Read([](const HelperState& s) { return s.info; });
}

engine::Task<UpdateInfoResult> AppUpdateHelper::RequestUpdateInfo(sdk::appupdate::AppUpdateManager manager,
                                                                  engine::CancellationToken cancellation) {
  engine::CompletionSource<UpdateInfoResult> source;
  manager.RequestUpdateInfo([source](UpdateInfoResult result) { Complete(source, std::move(result)); });
  engine::Task<UpdateInfoResult> answer = AwaitAnswer(source, cancellation);
  co_return co_await answer;
}

engine::Task<void> AppUpdateHelper::InitializeAsync(engine::CancellationToken cancellation) {
  Debugger::Verbose("AppUpdateHelper.InitializeAsync");
  try {
    const sdk::appupdate::AppUpdateManager manager = Library().CreateManager();
    S().Write([&](HelperState& s) { s.manager = manager; });
    engine::Task<UpdateInfoResult> request = RequestUpdateInfo(manager, cancellation);
    const UpdateInfoResult result = co_await request;
    if (result.success) {
      S().Write([&](HelperState& s) { s.info = result.info; });
      Debugger::Verbose("AppUpdateHelper Result: " + result.info.ToString());
      Debugger::Verbose("AppUpdateHelper: Success");
      S().Write([](HelperState& s) {
        s.isSuccess = true;
        s.isInitialized = true;
      });
    } else {
      Debugger::Error("AppUpdateHelper.InitializeAsync Failed!");
      Debugger::Error(std::to_string(result.errorCode));
    }
  } catch (...) {
    Debugger::Error("AppUpdateHelper.InitializeAsync Failed!");
    Debugger::Error(engine::DescribeException(std::current_exception()));
  }
}

engine::Task<void> AppUpdateHelper::StartUpdate(UpdateOptions options) {
  Debugger::Verbose("AppUpdateHelper.StartUpdate");
  try {
    const auto manager = AppUpdateManager();
    const auto info = AppUpdateInfo();
    if (!manager || !info) throw std::logic_error("the update information has not been received");
    engine::Task<UpdateOutcome> update = RunUpdate(*manager, *info, options);
    const UpdateOutcome outcome = co_await update;
    if (outcome.error) throw std::runtime_error(*outcome.error);
  } catch (const std::exception& e) {
    Debugger::Error(std::string("StartUpdate throw Exception! Please check! ") + e.what());
    if (options.type == sdk::appupdate::UpdateType::Immediate) throw;
  }
  Debugger::Verbose("AppUpdateHelper.StartUpdate Finished");
}

}  // namespace SvcModule::StoreUpdateGoogleStore
