#pragma once
// The social SDK stand-in's sign-in sheet in the window: the local test accounts, one a
// row numbered from 1, and Cancel. A number key picks that account; the back key
// cancels. The sheet closes itself once answered.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "sdk/social/SocialLoginTypes.h"

namespace sdk::social {

class SocialSignInSheet final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "SocialSignInSheet";
  // `done` hears the chosen account's id, or none for Cancel.
  using Done = std::function<void(const std::optional<std::string>& accountId)>;

  static SocialSignInSheet* Open(const std::vector<TestAccount>& accounts, Done done);
  static bool IsOpen();

  void Update() override;

 private:
  void Finish(const std::optional<std::string>& accountId);

  std::vector<TestAccount> accounts_;
  Done done_;
};

}  // namespace sdk::social
