#pragma once
// Everything the AdMob adapter puts in place before the first scene: the three ad
// factories, the mediation helper and the Limited Data Use option.
namespace Tollary::Promotion {

class AdMobRegistration {
 public:
  static void OnBeforeSceneLoad();
};

}  // namespace Tollary::Promotion
