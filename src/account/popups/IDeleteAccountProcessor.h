#pragma once
// A processor that would carry the account deletion's steps, in this order. Nothing in
// the game implements it yet: the deletion handler does the steps itself.
#include "engine/task/Task.h"
#include "src/foundation/core/ErrorReason.h"

namespace account {

class IDeleteAccountProcessor {
 public:
  using ErrorReason = SvcPlatform::Diagnostics::ErrorReason;
  virtual ~IDeleteAccountProcessor() = default;
  virtual engine::Task<ErrorReason> DeleteUser() = 0;
  virtual engine::Task<ErrorReason> DeleteRemoteData() = 0;
  virtual engine::Task<ErrorReason> DeleteLocalData() = 0;
  virtual engine::Task<ErrorReason> LogEventDeleteAccount() = 0;
  virtual void OnFail(ErrorReason error) = 0;
};

}  // namespace account
