#pragma once
// "DataSyncPermissionPopup": the yes-or-no before one save copy overwrites the other.
// Closes with true from load; false from close and the back key.
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class DataSyncPermissionPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "DataSyncPermissionPopup";
  static DataSyncPermissionPopupHandler* Build(engine::Object* popups);

  DataSyncPermissionPopupHandler() : PlayPopup(kName, true) {}

  void OnClickLoad();
  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override;
  void OnLocaleChange() override { Fill(); }

 private:
  void Fill();
};

}  // namespace game
