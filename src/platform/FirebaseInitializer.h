#pragma once
// Brings the analytics-and-messaging SDK up once the backend start of the start-up chain
// has run: it checks that the SDK can work on the device, binds analytics collection to
// the consent answers where consent is needed, registers for push messages, reports the
// push token at most once a day (and every token the SDK hands over), and republishes
// tokens and messages as its own events.
//
// Until the check has ended, the work other services hand it through the two
// init-safety calls waits in queues. After a successful check queued and later work
// runs; after a failed one it is dropped. Any thread may hand work in; the check, the
// token and message handlers and the reports run on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "src/foundation/core/AtomicEvent.h"
#include "src/platform/firebase/FirebaseHelper.h"
#include "src/platform/firebase/FirebaseMessageArgs.h"

namespace platform {

class FirebaseInitializer {
 public:
  // Frames between the backend start and the check.
  static constexpr int kCheckDelayFrames = 5;
  static constexpr int kTokenPartLength = 64;
  // The event-log service and the analytics SDK.
  static constexpr int kTokenSenders = 5;
  static constexpr const char* kCheckedNotiPermission = "checked_noti_permission";
  static constexpr const char* kRegisteredFbmToken = "registered_fbm_token";
  static constexpr const char* kTokenSendDate = "firebase_devicetoken_senddate";
  static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

  // (sender, token); the sender is none for the daily report.
  using TokenReceivedEvent = foundation::AtomicEvent<const void*, const std::string&>;
  // (sender, message)
  using MessageReceivedEvent = foundation::AtomicEvent<const void*, const FirebaseMessageArgs&>;
  // Both live with the current App; any thread may subscribe.
  static TokenReceivedEvent& OnTokenReceived();
  static MessageReceivedEvent& OnMessageReceived();

  // Registers the start-up hook (before the first scene) that subscribes Init to the
  // backend-init event and the push registration to the push-permission request;
  // returns its id.
  static int RegisterStartup();
  static void OnBeforeSceneLoad();
  // Runs the check kCheckDelayFrames frames later; the caller does not wait.
  static void Init();

  // Sets the user property now when the check has ended, else once it ends.
  static void SetUserPropertyWithInitSafety(const std::string& key, const std::string& value);
  // Runs `action` now when the check has ended, else once it ends; only when the SDK is
  // usable, and what it throws is logged.
  static void InvokeWithInitSafety(std::function<void()> action);
  static void SafeInvoke(const std::function<void()>& action);
  // Cuts a text into partLen-character pieces: length / partLen + 1 of them, the last
  // one the rest (empty when nothing is left). Never splits a UTF-8 character.
  static std::vector<std::string> SplitStrByPartLen(const std::string& str, int partLen);

  static bool CheckAndFixedFirebase();
  static bool FinishedCheckFirebase();
  static std::string FirebaseDeviceToken();
  static FirebaseType Type();
  // Takes the push-token handler off the SDK (the analytics sender's quit step).
  static void RemoveTokenHandler();

  // Push registration: the SDK's token and message handlers, the notification
  // permission (asked once per install, from API level 33 on) and token registration at
  // start (switched on once per install). Each does nothing outside its store.
  static void RegisterAndroid();
  static void RegisterIOS();
  // Reports the SDK's token unless one was reported today (not for the mock SDK nor
  // on the Amazon store).
  static void SendDeviceTokenDaily();

 private:
  static void CheckDependencies();
  static void OnSuccessInitialize();
  static void OnFailInitialize();
  static void RunQueues();
  static void BindCollectionToConsent();
  static void SubscribeMessaging();
  static void OnTokenReceivedFromSdk(const std::string& token);
  static void OnFIRMessageReceived(const FirebaseMessageArgs& message);
  static void ReportToken(const void* sender, const std::string& token);
};

}  // namespace platform
