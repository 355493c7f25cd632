#pragma once
// The game's one long-lived controller, on the engine scene "Play". Coming into being it
// picks the game data variant and the clear-reward rule, starts the platform start-up
// chain (not waiting for it) and the social SDK, runs the one-time achievement
// migration and picks the language. It then holds the screen under "Loading..." until
// the ad manager exists (the loading scene ran the first-run consent steps before this
// scene), sets advertising up for players who have not paid and changes to "MainScene". Afterwards it serves the music switches, the banner as the wallet
// changes, the "levelcontrol" unlock, and the one purchase road of every shop popup.
//
// Shop popups buy through Purchase and restore through Restore; both are static and
// need no director instance:
//
//   Director::Purchase("coin200", [](bool ok) { ... }).Forget();
//   Director::Restore([] { ... });
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/core/SingletonBehaviour.h"
#include "src/scene/DirectorFonts.h"
#include "src/scene/kit/JewelBannerAnchor.h"
#include "src/store/InventoryItem.h"

namespace game {

// Its fonts and materials (`en`, `other`, `en_normal`, ...) are the kit's DirectorFonts,
// bound to the director while it lives.
class Director : public foundation::SingletonBehaviour<Director>, public scene::DirectorFonts {
 public:
  static constexpr const char* kClearRewardKey = "isClearReward";
  static constexpr const char* kSecondSessionKey = "SECOND_SESSION";
  static constexpr const char* kAdFreeId = "adfree";
  static constexpr const char* kLevelControlId = "levelcontrol";
  static constexpr const char* kFirstScene = "MainScene";
  static constexpr const char* kLockMessage = "Loading...";
  // Interstitials stay away this long after the start: the first run, the second, later ones.
  static constexpr float kFirstRunGrace = 180, kSecondRunGrace = 20, kLaterRunGrace = 120;

  std::string bgmName = "mainscene";  // the play scenes set "playscene" on entry and this back on leave
  bool isEdit = false;                // the level editor's mode
  bool isClearReward = true;          // a clear with more stars than before pays coins
  engine::Ref<scene::JewelBannerAnchor> jewelBannerAnchor;
  bool doCheckAdmanager = false;      // the once-a-second look for the ad manager runs
  float every1sec = 1;

  // The live director, or none; unlike Instance it never makes one.
  static Director* InstanceIfAny() { return CurrentInstance(); }

  // The creation steps (the instance only; a duplicate sets the coin id and goes).
  void Awake() override;
  void Init() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Going away (a pause, not the resume; or the quit) leaves the reminders scheduled anew.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Music by the options record: on plays `bgmName` on channel 0, looping; off fades it out.
  void BGMSetting();
  void SFXSetting();
  void BGMStop();
  // Banner, interstitials and rewarded videos together; and their end.
  static void BannerCreate();
  static void BannerDestroy();
  // Starts advertising for a player who has not paid, with the start's grace period.
  void CheckAdManager();
  // Every gain, use or load of a wallet item.
  void OnChangedItem(const store::InventoryItem& item, int32_t change);
  // Unlocks levels 1 to n, the ones before n cleared with 3 stars.
  static void GetLevel(int n);

  // The purchase road. Offline the callback hears false at once. Otherwise the screen is
  // locked while the store buys; an order the store reports bought is paid from the
  // purchase ledger (its rewards, one wallet save, then the store's confirmation); the
  // upload of the game and wallet data is asked for whatever happened; the screen is
  // unlocked on every path and the callback hears whether the rewards were paid. An
  // unknown shop item id or an error inside the steps answers false.
  static engine::Task<void> Purchase(std::string shopItemId, std::function<void(bool)> callback);
  // Restores earlier purchases under the screen lock; offline nothing happens and the
  // callback is not called. The store module pays what it restores.
  static void Restore(std::function<void()> callback);

  // Raised by OnChangelocale (per App).
  static foundation::AtomicEvent<>& onChangelocale();
  void OnChangelocale();

 private:
  static bool PaidOrAdFree();
  void SeeAdManager();

  bool serving_ = false;  // this is the instance that lives on
  int itemToken_ = 0;
  int paidToken_ = 0;
};

}  // namespace game
