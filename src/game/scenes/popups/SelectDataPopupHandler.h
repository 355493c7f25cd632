#pragma once
// "SelectDataPopup": the device's copy beside the server's (time and last level of each);
// the player keeps one, after confirming in "DataSyncPermissionPopup". Closes with the
// boxed choice: SelectServer, SelectClient, or None for close and the back key.
#include <string>

#include "engine/render/TextMesh.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class SelectDataPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "SelectDataPopup";
  static constexpr const char* kNoTime = "- - - - - -";
  static SelectDataPopupHandler* Build(engine::Object* popups);

  SelectDataPopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::TextMesh> clientTimeText;
  engine::Ref<engine::TextMesh> serverTimeText;
  engine::Ref<engine::TextMesh> clientBtnText;
  engine::Ref<engine::TextMesh> serverBtnText;
  std::string serverTime;
  std::string localLevel;
  std::string serverLevel;

  void OnClickServer();
  void OnClickClient();
  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override;
  void OnLocaleChange() override { Fill(); }

 private:
  void Fill();
  // Asks for confirmation; only a yes closes the choice with `choice`.
  void Confirm(int choice);
};

}  // namespace game
