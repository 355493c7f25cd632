#pragma once
// The engine's Android runtime-permission calls as the platform code reaches them: ask
// whether a permission is granted, and request it (the system shows its dialog). The
// dialog's answer is the player's: a test decides it (default: refused). Every call goes
// through the Bridge. Thread-safe.
#include <string>
#include <vector>

namespace sdk::native {

class AndroidPermission {
 public:
  static bool HasUserAuthorizedPermission(const std::string& permission);
  static void RequestUserPermission(const std::string& permission);

  // ---- test hooks ----
  static void SetGranted(const std::string& permission, bool granted);
  // What the player answers to the dialogs from now on.
  static void SetPlayerGrants(bool grants);
  // Every permission whose dialog was shown, oldest first.
  static std::vector<std::string> Requested();
  static void Reset();  // nothing granted, the player refuses, no dialogs
};

}  // namespace sdk::native
