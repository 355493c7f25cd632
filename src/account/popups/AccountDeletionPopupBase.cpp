/*
 * Derived popups that override either method must call it, or the cancel stack loses step with
 * what is shown.
 */
#include "src/account/popups/AccountDeletionPopupBase.h"

#include "src/account/popups/AccountDeletionHelper.h"

namespace account {

void AccountDeletionPopupBase::OnEnable() { AccountDeletionHelper::AddCancelablePopup(this); }

void AccountDeletionPopupBase::OnDisable() { AccountDeletionHelper::RemoveCancelablePopup(this); }

}  // namespace account
