#pragma once
// The client of the maker's remote profile service. By the device's VID the service sets
// the profile's user-level word and may send messages: notices shown as a one-button
// native alert, some with a gift that is paid into the wallet when the player confirms.
// Push messages with the same fields go the same way. A fetch runs when the platform's
// start-up chain completes and on every return from a pause, with internet and one at a
// time; a device whose country needs consent first sends nothing and gets the default
// word.
//
// Confirmed messages are remembered under "ControlCenter.confirmed." + idx, so no id can
// touch another setting. A message is confirmed only once its gift is paid and the wallet
// saved (a plain notice at once); a message without an id of its own is a notice that
// pays no gift. A launch link's "UserLv" is honoured only on a device whose stored word,
// as the service last set it, has the developer bit.
//
// The request's base URL is the setting "RemoteProfileUrl". An acknowledgement for
// `needAck` messages is not sent. Main thread; the alert's answer comes back to it.
#include <functional>
#include <optional>
#include <string>

#include "engine/task/Task.h"
#include "src/network/cipher/TollaryRequest.h"
#include "src/network/remoteprofile/ControlCenterData.h"
#include "src/network/remoteprofile/GiftServices.h"
#include "src/platform/Progress.h"
#include "src/platform/deeplink/DeepLinkReceiver.h"
#include "src/platform/firebase/FirebaseMessageArgs.h"

namespace SvcModule::Network {

class ControlCenter {
 public:
  using Msg = ControlCenterMsg;
  using Data = ControlCenterReply;

  static constexpr const char* protocolVersion = "2.1";
  static constexpr const char* BaseUrlConfigKey = "RemoteProfileUrl";
  static constexpr const char* ProfilePath = "/api/v1/profile?data=";
  static constexpr const char* ConfirmedKeyPrefix = "ControlCenter.confirmed.";
  static constexpr const char* WherePrefix = "ControlCenter_";
  static constexpr const char* PushIdx = "fbmessage";

  // Before the first scene: the launch link, then the start-up chain's completion, the
  // return from a pause and push messages. Once per App.
  static void Hook();

  static void OnDeepLink(const std::string& host, const platform::DeepLinkReceiver::QueryMap& queryParams);
  static engine::Task<void> OnCompleteInitialize(platform::Progress progress);
  static void OnEnterFromApplicationPause();
  static engine::Task<void> GetControlCenterInfo();
  static TollaryRequest::Parameters CreateRequestParam();
  static std::optional<Data> ParseControlCenterInfo(const std::string& json);
  // Drops messages with neither gift nor text, and confirmed ones.
  static void ValidateMessage(Data& data);
  static void InvokeMessageCallback(const Msg& msg);
  static void ShowAlert(const Msg& msg);
  static void UseMessage(const Msg& msg);
  // Each true once the gift was paid and the wallet saved.
  static bool GainInventoryItem(const Msg& msg, int32_t count);
  static bool GainShopItem(const Msg& msg, int32_t count);
  // Pays an inventory item "<shop id>_pkg" as that shop item's packages; false when it
  // is no such item.
  static bool HandlePackageItem(const GiftItem& item, int32_t count, const Msg& msg);
  static void OnFIRMessageReceived(const void* sender, const platform::FirebaseMessageArgs& e);

  // A push without an id of its own is one delivery: it is never held against earlier ones.
  static bool IsConfirmed(const Msg& msg);
  // A message without an id cannot be remembered: shown, never paid or marked.
  static bool IsNotice(const Msg& msg);

  // When set, every message goes here instead of the alert.
  static void SetOnMessageArrived(std::function<void(const Msg&)> callback);
  static std::optional<Data> data();
  static bool isDataDownLoading();
};

}  // namespace SvcModule::Network
