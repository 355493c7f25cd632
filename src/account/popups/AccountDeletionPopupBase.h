#pragma once
// Every account-deletion popup: on the helper's cancel stack while it is enabled.
#include "engine/core/Component.h"
#include "src/account/popups/ICancelablePopup.h"

namespace account {

class AccountDeletionPopupBase : public engine::Component, public ICancelablePopup {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // The class name, for the log line of a removal out of order.
  virtual const char* ClassName() const = 0;
};

}  // namespace account
