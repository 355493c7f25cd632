#pragma once
// The sync client's side of a duplicate login: the login client asks it which account's
// save data survive (through the game's conflict resolver) and lets it finish the choice.
#include "src/account/login/IDuplicateLoginResolver.h"

namespace account::sync {

class DuplicateLoginResolver final : public IDuplicateLoginResolver {
 public:
  int32_t executeOrder() const override { return 100; }
  bool IsReadyToResolve() const override;
  engine::Task<ResolveDuplicateLoginResult> Execute(const std::string& clientUserId, const std::string& clientSessionKey,
                                                    const std::string& serverUserId,
                                                    const std::string& serverSessionKey) override;
  // SelectServer: the device id goes to the server account, then its objects and stamp
  // onto the device. SelectClient: the device's data over the copy of the kept account.
  engine::Task<bool> ProcessAfterResolve(ResolveDuplicateLoginResult result) override;
};

}  // namespace account::sync
