#pragma once
// The cheat pad's templates: the window "CheatPadObject" and the pooled "pool/..." parts
// (tab, cheat button, the tabs' views and the form elements). Registering again replaces
// them with the same builders.
namespace platform {

class CheatPadTemplates {
 public:
  static void Register();
};

}  // namespace platform
