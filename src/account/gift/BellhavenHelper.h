#pragma once
// The gift inbox client: lists the gifts the gift service holds for the player's account
// in one native alert and, once the player accepts and the service confirmed their
// receipt in one request, pays them into the wallet and saves it once.
//
//   engine::Task<DefaultReceiveItemsResult> gifts = BellhavenHelper::ShowDefaultReceiveItemsPopup();
//   Log(DefaultReceiveItemsResultName(co_await gifts));   // once per start, after the first sync
//
// Only gifts that can be paid now are offered and received; the others are logged as
// errors and stay in the inbox for a later start. A receipt counts only when the service
// answers "success". Every request carries the login client's session key. One run at a
// time; main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "src/account/gift/ItemInfo.h"

namespace account::gift {

enum class DefaultReceiveItemsResult { Success = 0, Empty = 1, LoadItemFail = 2, ReceiveItemFail = 3, UserCancelled = 4 };
const char* DefaultReceiveItemsResultName(DefaultReceiveItemsResult result);

class BellhavenHelper {
 public:
  static constexpr const char* kAlertTitle = "Receive Items";
  static constexpr const char* kReceiveButton = "receive";

  // The after-code-load hook (the settings follow environment changes); returns its id.
  static int RegisterStartup();

  // The inbox, or none (not logged in, no usable reply, or a reply that is not "success").
  static engine::Task<std::optional<std::vector<ItemInfo>>> LoadItems();
  // True when the service confirmed the receipt of that gift.
  static engine::Task<bool> ReceiveItem(std::string itemId);
  // True when the service confirmed the receipt of every listed gift.
  static engine::Task<bool> ReceiveMultipleItems(std::optional<std::vector<std::string>> itemIds);
  // The default flow: waits for the log-in, lists the payable gifts, asks the player,
  // receives and pays them. Holds the screen lock meanwhile unless the caller holds it.
  static engine::Task<DefaultReceiveItemsResult> ShowDefaultReceiveItemsPopup();
  // The last "."-separated part of the application identifier.
  static std::string GetRepositoryId();
};

}  // namespace account::gift
