#pragma once
// Starts the attribution SDK's ad-revenue connector (type Generic) once the SDK runs;
// the advertising manager then reports each ad's revenue through the connector.
namespace analytics {

class AppsFlyerAdRevenueInitializer {
 public:
  // Before the first scene: puts Init into the attribution module's after-initialise chain.
  static void BeforeSceneLoad();
  static void Init();
};

}  // namespace analytics
