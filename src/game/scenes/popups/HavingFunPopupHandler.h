#pragma once
// "HavingFunPopup" asks whether the player enjoys the game; "RatePopup" then asks for a
// store review and "FeedbackPopup" offers the help desk. Both of those mark the player
// as asked for good.
#include <functional>

#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

enum class RateType : int32_t { LOVE = 0, NOTREALLY = 1, CLOSE = 2 };

class HavingFunPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "HavingFunPopup";
  static HavingFunPopupHandler* Build(engine::Object* popups);
  HavingFunPopupHandler() : PlayPopup(kName) {}

  void OnClickLove() { Answer(RateType::LOVE); }
  void OnClickNotReally() { Answer(RateType::NOTREALLY); }
  void OnClickClose() { Answer(RateType::CLOSE); }

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override { Close(RateType::CLOSE); }

 private:
  void Answer(RateType answer);
};

class RatePopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "RatePopup";
  static RatePopupHandler* Build(engine::Object* popups);
  RatePopupHandler() : PlayPopup(kName) {}

  void OnClickRate();
  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override { Close(std::any()); }
};

class FeedbackPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "FeedbackPopup";
  static FeedbackPopupHandler* Build(engine::Object* popups);
  FeedbackPopupHandler() : PlayPopup(kName) {}
  // Shows the help desk; bound by the composition root (unbound: logged, nothing shown).
  static std::function<void()>& showHelp();

  void OnClickSend();
  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override { Close(std::any()); }
};

}  // namespace game
