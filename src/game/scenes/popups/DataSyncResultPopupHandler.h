#pragma once
// "DataSyncResultPopup": one localised line saying how a cloud save went; its parameter
// is the boxed SYNC_MESSAGE.
#include "engine/render/TextMesh.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

enum class SYNC_MESSAGE { SAVEFAIL = 0, SAVESUCCESS = 1, LOADFAIL = 2, LOADSUCCESS = 3, CONNECTFAIL = 4, GDPRFAIL = 5 };

class DataSyncResultPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "DataSyncResultPopup";
  static DataSyncResultPopupHandler* Build(engine::Object* popups);

  DataSyncResultPopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::TextMesh> message;
  SYNC_MESSAGE syncMessage = SYNC_MESSAGE::SAVEFAIL;

  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override;
  void OnLocaleChange() override { Write(); }

 private:
  void Write();
  bool known_ = false;
};

}  // namespace game
