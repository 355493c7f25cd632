#pragma once
// "MatchClearPopup": a won duel. Parameter the day's new win count; after the day's third
// win it draws a reward (one item and some coins) that only Get pays. Closes with no
// result.
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class MatchClearPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "MatchClearPopup";
  static MatchClearPopupHandler* Build(engine::Object* popups);

  MatchClearPopupHandler() : PlayPopup(kName, true) {}

  // The five rewards, indexed alike: the draw's upper bound (1 to 100), the item, its
  // picture and the coins.
  static constexpr std::array<int32_t, 5> kDrawUpTo{20, 40, 50, 90, 100};
  static constexpr std::array<const char*, 5> rewardItems{"item_row", "item_col", "item_shuffle", "item_drill",
                                                          "item_pop"};
  static constexpr std::array<const char*, 5> rewardItemNames{"magicarrow_row", "magicarrow_col", "shuffler", "hammer",
                                                              "compas"};
  static constexpr std::array<int32_t, 5> rewardCoinCount{5, 5, 7, 10, 5};
  // The reward of a draw from 1 to 100; a draw outside reads as the nearest end.
  static int32_t RewardIndexOf(int32_t draw);

  int32_t clearLevel = 0;
  int32_t rewardIndex = -1;  // -1: no reward on this popup
  engine::Ref<engine::Object> btnNext, btnGet, bgNonReward, bgReward, itemInfo;
  engine::Ref<engine::SpriteRenderer> rewardItem;
  engine::Ref<engine::TextMesh> rewardCoinText, coincount;

  void Awake() override;
  void OnDestroy() override;
  // Shows the reward of `draw`; Enter draws it from the engine's random source.
  void SetReward(int32_t draw);
  void OnClickGet();
  void OnClickDone();
  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void Leave() override;
  void OnEscape() override;
  void OnLocaleChange() override;

 private:
  void RefreshCoins();
  int walletToken_ = 0;
  bool paid_ = false;
};

}  // namespace game
