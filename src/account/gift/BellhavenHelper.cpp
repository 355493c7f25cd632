/*
 * Runs the gift inbox flow as coroutines on top of Backend, with the session key taken from
 * VantorHelper for each request. ShowDefaultReceiveItemsPopup waits for the log-in, loads the
 * inbox, filters it through Payable, asks the player, and sends the ids in one receipt request.
 * Wallet changes come last, after a confirmed receipt, so each earlier exit leaves the wallet as
 * it was. LockScope spans the whole flow, including its waits.
 */
#include "src/account/gift/BellhavenHelper.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/app/LoadPhases.h"
#include "engine/task/CompletionSource.h"
#include "src/account/gift/Backend.h"
#include "src/account/gift/BellhavenConfig.h"
#include "src/account/login/VantorHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Platform.h"
#include "src/scene/ScreenLock.h"
#include "src/store/Wallet.h"

namespace account::gift {
namespace {

using engine::Task;
using SvcPlatform::Diagnostics::Debugger;

// The service refuses with "failure"; any other result text, empty included, is its yes.
bool Succeeded(const std::string& result) { return result != "failure"; }

// The gifts that can be paid now, in inbox order; the others are logged and stay in the
// inbox, since receiving them would take them from the player for nothing.
std::vector<ItemInfo> Payable(const std::vector<ItemInfo>& items) {
  std::vector<ItemInfo> out;
  for (const auto& item : items) {
    // The id is checked first because a gift without one could not be named in the receipt
    // request; WhyUnpayable looks at the rest.
    std::optional<std::string> why = item._id.empty() ? std::optional<std::string>("no gift id : " + item.ToString())
                                                      : item.WhyUnpayable();
    if (why) {
      Debugger::Error("BellhavenHelper :: gift left in the inbox : " + *why);
      continue;
    }
    out.push_back(item);
  }
  return out;
}

// Releases the lock at the end of the flow if the flow took it, whichever way it ends.
struct LockScope {
  bool taken = false;
  LockScope() {
    using SvcModule::Core::ScreenLock;
    // With the lock already held, `taken` stays false and the destructor leaves the holder's lock
    // alone.
    if (ScreenLock::IsLock()) return;
    ScreenLock::Lock(true);
    taken = true;
  }
  ~LockScope() {
    if (taken) SvcModule::Core::ScreenLock::Unlock();
  }
  // A copy would carry `taken` along and unlock a second time.
  LockScope(const LockScope&) = delete;
  LockScope& operator=(const LockScope&) = delete;
};

}  // namespace

const char* DefaultReceiveItemsResultName(DefaultReceiveItemsResult result) {
  switch (result) {
    case DefaultReceiveItemsResult::Success: return "Success";
    case DefaultReceiveItemsResult::Empty: return "Empty";
    case DefaultReceiveItemsResult::LoadItemFail: return "LoadItemFail";
    case DefaultReceiveItemsResult::ReceiveItemFail: return "ReceiveItemFail";
    case DefaultReceiveItemsResult::UserCancelled: return "UserCancelled";
  }
  return "Unknown";
}

int BellhavenHelper::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::AfterAssembliesLoaded,
                                      [] { BellhavenConfig::AfterAssembliesLoaded(); });
}

Task<std::optional<std::vector<ItemInfo>>> BellhavenHelper::LoadItems() {
  if (!VantorHelper::IsReady()) co_return std::nullopt;
  Task<std::optional<LoadItemsResult>> load = Backend::LoadItems(VantorHelper::SessionKey());
  const std::optional<LoadItemsResult> reply = co_await load;
  if (!reply || !Succeeded(reply->result)) co_return std::nullopt;
  // A successful reply without `items` yields none here, which the default flow reports as
  // LoadItemFail; an empty list yields Empty.
  co_return reply->items;
}

Task<bool> BellhavenHelper::ReceiveItem(std::string itemId) {
  Debugger::Assert(!itemId.empty(), "BellhavenHelper :: ReceiveItem :: itemId is null or empty");
  if (!VantorHelper::IsReady()) co_return false;
  Task<std::optional<ReceiveItemsResult>> receive =
      Backend::ReceiveItems(VantorHelper::SessionKey(), ReceiveItemsParam{itemId});
  const std::optional<ReceiveItemsResult> reply = co_await receive;
  co_return reply && Succeeded(reply->result);
}

Task<bool> BellhavenHelper::ReceiveMultipleItems(std::optional<std::vector<std::string>> itemIds) {
  Debugger::Assert(itemIds.has_value(), "BellhavenHelper :: ReceiveMultipleItems :: itemIds is null");
  if (!VantorHelper::IsReady()) co_return false;
  // A null list that gets past the assertion is sent as an empty one.
  Task<std::optional<ReceiveMultipleItemsResult>> receive = Backend::ReceiveMultipleItems(
      VantorHelper::SessionKey(), ReceiveMultipleItemsParam{itemIds.value_or(std::vector<std::string>{})});
  const std::optional<ReceiveMultipleItemsResult> reply = co_await receive;
  co_return reply && Succeeded(reply->result);
}

Task<DefaultReceiveItemsResult> BellhavenHelper::ShowDefaultReceiveItemsPopup() {
  using R = DefaultReceiveItemsResult;
  LockScope lock;
  Task<bool> ready = VantorHelper::WaitReady();
  if (!co_await ready) co_return R::LoadItemFail;
  Task<std::optional<std::vector<ItemInfo>>> load = LoadItems();
  const std::optional<std::vector<ItemInfo>> items = co_await load;
  if (!items) co_return R::LoadItemFail;
  if (items->empty()) co_return R::Empty;

  // Checked before Payable, which would otherwise log the missing wallet once for each gift that
  // is fine in itself.
  if (!store::Wallet::IsValid()) {
    Debugger::Error("BellhavenHelper :: no current wallet : the gifts stay in the inbox");
    co_return R::ReceiveItemFail;
  }
  const std::vector<ItemInfo> gifts = Payable(*items);
  // Gifts were there but none can be paid, so the result is ReceiveItemFail, not Empty.
  if (gifts.empty()) co_return R::ReceiveItemFail;

  std::string message;
  std::vector<std::string> ids;
  for (const auto& gift : gifts) {
    // Line and id are appended together, so what the player reads, such as "- [inventory] Coins :
    // 100", matches what is received.
    message += "- [" + gift.type + "] " + gift.itemName + " : " + std::to_string(gift.itemCount) + "\n";
    ids.push_back(gift._id);
  }
  engine::CompletionSource<bool> answer;
  // The lambda holds its own copy of `answer`, and the flow stays suspended on the matching task
  // until the alert reports the player's choice.
  platform::Platform::SystemAlert(kAlertTitle, message, kReceiveButton, "",
                                  [answer](bool receive) mutable { answer.TrySetResult(receive); });
  Task<bool> answered = answer.task();
  if (!co_await answered) co_return R::UserCancelled;

  Task<bool> receive = ReceiveMultipleItems(ids);
  // Paying only after this check keeps a refused receipt from paying gifts that the service still
  // holds.
  if (!co_await receive) co_return R::ReceiveItemFail;
  for (const auto& gift : gifts) gift.Gain();
  store::Wallet::Save();
  co_return R::Success;
}

std::string BellhavenHelper::GetRepositoryId() {
  const std::string id = engine::Application::identifier();
  // "com.example.game" gives "game"; without a dot the whole identifier is returned, and after a
  // trailing dot nothing is left.
  const size_t dot = id.rfind('.');
  return dot == std::string::npos ? id : id.substr(dot + 1);
}

}  // namespace account::gift
