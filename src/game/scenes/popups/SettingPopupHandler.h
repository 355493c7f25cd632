#pragma once
// "SettingPopup": music, effects and reminder switches, the advertising-consent form where
// the country asks for one, help, language, and the account section: the cloud-save
// account, the account id and the account's deletion.
#include <array>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/game/scenes/popups/DeleteAccountHandler.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class SettingPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "SettingPopup";
  static constexpr const char* kConnectPopup = "DataSyncConnectPopup";
  static constexpr float kTitleY = 5.5f;
  static SettingPopupHandler* Build(engine::Object* popups);

  SettingPopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::SpriteRenderer> bgm, sfx;
  engine::Ref<engine::Object> noticheck;
  engine::Ref<engine::Object> consentStatusButton;
  std::vector<engine::Ref<engine::BoxCollider>> clickableColliders;
  engine::Ref<engine::TextMesh> vantorIdText;
  engine::Ref<engine::Object> copyIcon;
  std::array<engine::Ref<engine::Object>, 2> dataSyncBtn;  // connect, disconnect
  engine::Ref<engine::SpriteRenderer> panel;
  engine::Ref<DeleteAccountHandler> deleteAccount;  // the account section's delete button calls it

  void OnClickSettingBgm();
  void OnClickSettingSfx();
  void OnClickSettingNotice();
  void OnClickConsentStatusButton();
  void OnClickSupport();
  void OnClickLanguage();
  void OnClickConnect();
  void OnClickDisconnect();
  void OnClickVantorID();
  void OnClickDeleteAccount();
  void OnClickClose();
  void RefreshButtons();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override;
  void OnLocaleChange() override { DrawTexts(); }

 private:
  void DrawTexts();
  void Layout();
  void SetCollidersEnabled(bool enabled);
  bool copied_ = false;
};

}  // namespace game
