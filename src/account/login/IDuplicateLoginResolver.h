#pragma once
// The decision of a duplicate login, plugged into the login client: the social account
// the player signed in with is linked to another account than the one on the device, and
// one of the two must survive. The lower executeOrder wins the registration.
#include <cstdint>
#include <string>

#include "engine/task/Task.h"

namespace account {

enum class ResolveDuplicateLoginResult {
  SelectClient = 0,  // keep the device's account and move the social link to it
  SelectServer = 1,  // adopt the account the social id is linked to
  Error = 2,         // no choice
};
const char* ResolveDuplicateLoginResultName(ResolveDuplicateLoginResult result);

class IDuplicateLoginResolver {
 public:
  virtual ~IDuplicateLoginResolver() = default;
  virtual int32_t executeOrder() const = 0;
  virtual bool IsReadyToResolve() const = 0;
  virtual engine::Task<ResolveDuplicateLoginResult> Execute(const std::string& clientUserId,
                                                            const std::string& clientSessionKey,
                                                            const std::string& serverUserId,
                                                            const std::string& serverSessionKey) = 0;
  // The resolver's own follow-up once the login client has applied the choice; its
  // answer is the outcome of the resolution.
  virtual engine::Task<bool> ProcessAfterResolve(ResolveDuplicateLoginResult result) = 0;
};

}  // namespace account
