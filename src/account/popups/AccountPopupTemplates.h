#pragma once
// The account popups' templates: the account-deletion root with its consent (portrait
// and landscape), confirmation, failure and completion popups, the developer pad's
// account-deletion tab, and the session-expired root with its notice. Texts are keyed
// by their label names in the consent module's string table.
namespace account {

class AccountPopupTemplates {
 public:
  // Registers every template (once per process; again after a test unregistered them).
  static void Register();
  // Registers them before the first scene; returns the hook's id.
  static int RegisterStartup();
};

}  // namespace account
