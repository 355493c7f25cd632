#pragma once
// "SettingPopup": music, effects and reminder switches, the advertising-consent form where
// the country asks for one, help, language, the cloud-save account and the account id.
#include <array>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class SettingPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "SettingPopup";
  static constexpr const char* kConnectPopup = "DataSyncConnectPopup";
  static SettingPopupHandler* Build(engine::Object* popups);

  SettingPopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::SpriteRenderer> bgm, sfx;
  engine::Ref<engine::Object> noticheck;
  engine::Ref<engine::Object> consentStatusButton;
  std::vector<engine::Ref<engine::BoxCollider>> clickableColliders;
  engine::Ref<engine::TextMesh> vantorIdText;
  engine::Ref<engine::Object> copyIcon;
  std::array<engine::Ref<engine::Object>, 2> dataSyncBtn;  // connect, disconnect

  void OnClickSettingBgm();
  void OnClickSettingSfx();
  void OnClickSettingNotice();
  void OnClickConsentStatusButton();
  void OnClickSupport();
  void OnClickLanguage();
  void OnClickConnect();
  void OnClickDisconnect();
  void OnClickVantorID();
  void OnClickClose();
  void RefreshButtons();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override;
  void OnLocaleChange() override { DrawTexts(); }

 private:
  void DrawTexts();
  void SetCollidersEnabled(bool enabled);
  bool copied_ = false;
};

}  // namespace game
