#pragma once
// The one option the game gives a mediation partner: Audience Network's Limited Data
// Use, sent on every start until its key has been saved.
namespace Tollary::Promotion {

class AdSettingSender {
 public:
  static constexpr const char* kLduKey = "SvcPlatform_AudienceNetworkLduFlagEnabled";
  // Before the first scene.
  static void Send();
};

}  // namespace Tollary::Promotion
