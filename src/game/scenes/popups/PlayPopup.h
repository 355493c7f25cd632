#pragma once
// What every popup of the play screens shares: the director's messages, the leaving
// sound, the language subscription of those that show texts, and closing with a result.
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/scene/IPopupWnd.h"

namespace game {

class PlayPopup : public engine::Component, public scene::IPopupWnd {
 public:
  engine::Ref<engine::Object> curtain;

  void Awake() override;
  void OnDestroy() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;

  // Closes this popup with `result` when it is the current one.
  bool Close(std::any result);
  static void Click();

 protected:
  explicit PlayPopup(std::string popupName, bool followsLocale = false)
      : popupName_(std::move(popupName)), followsLocale_(followsLocale) {}
  virtual void Enter(const std::any& param) = 0;
  virtual void Leave() {}
  virtual void OnEscape() = 0;
  // Redraws the texts in the current language.
  virtual void OnLocaleChange() {}
  // The sound when the popup starts to leave ("" for none).
  virtual const char* LeavingSound() const { return "popdown"; }
  // What else happens as the popup starts to leave, after its sound.
  virtual void WillLeave() {}

  const std::string& popupName() const { return popupName_; }

 private:
  void Unsubscribe();
  std::string popupName_;
  bool followsLocale_;
  int localeToken_ = 0;
};

}  // namespace game
