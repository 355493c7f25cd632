#include "src/platform/storeupdate/GoogleSystemUpdatePopupHandler.h"

#include <charconv>

#include "engine/core/ExceptionText.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Profile.h"
#include "src/platform/native/NativeInterface.h"
#include "src/platform/storeupdate/AppUpdateHelper.h"
#include "src/platform/storeupdate/StoreUpdateChecker.h"

namespace SvcModule::StoreUpdateGoogleStore {
namespace {

using StoreUpdateBase::StoreUpdateChecker;
using StoreUpdateBase::UpdatePriority;
using SvcPlatform::Diagnostics::Debugger;

constexpr int32_t kMinimumApiLevel = 20;

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// The level a developer writes into the suggestion's message, "AndroidAPILevel:<n>".
bool MessageLevelAbove(const std::string& message, int32_t floor) {
  if (IsBlank(message) || message.rfind("AndroidAPILevel", 0) != 0) return false;
  std::string tail = message.substr(message.rfind(':') + 1);
  const size_t first = tail.find_first_not_of(" \t");
  const size_t last = tail.find_last_not_of(" \t");
  if (first == std::string::npos) return false;
  tail = tail.substr(first, last - first + 1);
  int32_t level = 0;
  auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), level);
  return ec == std::errc() && end == tail.data() + tail.size() && level > floor;
}

}  // namespace

bool GoogleSystemUpdatePopupHandler::IsAvailable() {
  if (!platform::Profile::IsEnableCheat()) return platform::NativeInterface::GetAndroidAPILevel() > kMinimumApiLevel;
  const auto suggestion = StoreUpdateChecker::GetVersionSuggestion();
  return suggestion && suggestion->message && MessageLevelAbove(*suggestion->message, kMinimumApiLevel);
}

engine::Task<void> GoogleSystemUpdatePopupHandler::Show() {
  if (!StoreUpdateChecker::IsNeedUpdate()) co_return;
  const auto suggestion = StoreUpdateChecker::GetVersionSuggestion();
  if (!suggestion) co_return;
  engine::Task<void> show = ShowManually(suggestion->GetUpdatePriority());
  co_await show;
}

engine::Task<void> GoogleSystemUpdatePopupHandler::ShowManually(UpdatePriority priority) {
  if (!StoreUpdateChecker::IsNeedUpdate()) co_return;
  Debugger::Verbose("GoogleSystemUpdatePopupHandler.ShowManually : " + StoreUpdateBase::UpdatePriorityName(priority));
  const auto options = priority == UpdatePriority::MustImmediately ? sdk::appupdate::UpdateOptions::Immediate(false)
                                                                   : sdk::appupdate::UpdateOptions::Flexible(false);
  try {
    engine::Task<void> update = AppUpdateHelper::StartUpdate(options);
    co_await update;
  } catch (...) {
    Debugger::Error("AppUpdateHelper.ShowManually Failed!");
    Debugger::Error(engine::DescribeException(std::current_exception()));
  }
}

}  // namespace SvcModule::StoreUpdateGoogleStore
