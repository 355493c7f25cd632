#pragma once
// Brings the analytics-and-messaging SDK up once the backend start of the start-up chain
// has run: it checks that the SDK can work on the device, and until that check has
// ended, the work other services hand it through the two init-safety calls waits in
// queues. After a successful check queued and later work runs; after a failed one it is
// dropped. Any thread may hand work in; the check itself runs on the main thread.
//
// This is the part the analytics needs: the check, the queues and the user id. The push
// registration, the daily token report, the consent-bound collection switch and the
// message events join it with the rest of the SDK start-up.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class FirebaseInitializer {
 public:
  // Frames between the backend start and the check.
  static constexpr int kCheckDelayFrames = 5;

  // Registers the start-up hook (before the first scene) that subscribes Init to the
  // backend-init event; returns its id.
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
  // Takes the push-token handler off the SDK (the Firebase sender's quit step).
  static void RemoveTokenHandler();

 private:
  static void CheckDependencies();
  static void OnSuccessInitialize();
  static void OnFailInitialize();
  static void RunQueues();
};

}  // namespace platform
