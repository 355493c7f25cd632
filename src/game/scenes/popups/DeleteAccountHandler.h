#pragma once
// Deletes the player's account from inside the game: the account module's consent and
// confirmation popups, the deletion on the login service, a stored mark, and the quit.
// At the next start the login module's earliest phase sees the mark and erases every
// stored setting, so the device starts over as a new player.
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "src/foundation/core/ErrorReason.h"

namespace game {

class DeleteAccountHandler : public engine::Component {
 public:
  using ErrorReason = SvcPlatform::Diagnostics::ErrorReason;
  static constexpr const char* kNotConnected = "vantor not connected";

  // What a screen's delete button calls; the sequence runs on its own.
  void OnDeleteAccount();
  static engine::Task<void> ShowDeleteAccountPopup();
  // Deletes the account on the login service and marks the device for erasing.
  static engine::Task<ErrorReason> ProcessDeleteAccount();
  // The start-up check. The login module already runs it in the earliest load phase,
  // before the first scene and before it logs in; this is the same check, not a second.
  static void CheckAccountDeletion();
};

}  // namespace game
