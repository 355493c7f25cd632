#pragma once
// The platform-specific work of the game-services module: activating the plug-in,
// sending the player's statistics after a sign-in, signing out.
namespace account {

class ISocialThirdPartyHelper {
 public:
  virtual ~ISocialThirdPartyHelper() = default;
  virtual void Activate() = 0;
  virtual void SendPlayerStatData() = 0;
  virtual void UnAuthenticate() = 0;
};

// No platform behind it.
class SocialThirdPartyMockHelper final : public ISocialThirdPartyHelper {
 public:
  void Activate() override {}
  void SendPlayerStatData() override {}
  void UnAuthenticate() override {}
};

}  // namespace account
