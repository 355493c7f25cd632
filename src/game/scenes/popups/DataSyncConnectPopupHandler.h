#pragma once
// "DataSyncConnectPopup": signs the player in with a social account, runs the first cloud
// sync for it and uploads the device's save data when that sync went through. The
// sequence outlives the popup, which closes as soon as the sign-in has answered.
#include <vector>

#include "engine/task/Task.h"
#include "src/account/UploadClientDataParam.h"
#include "src/account/login/LoginBridge.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class DataSyncConnectPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "DataSyncConnectPopup";
  static DataSyncConnectPopupHandler* Build(engine::Object* popups);

  DataSyncConnectPopupHandler() : PlayPopup(kName, true) {}

  std::vector<engine::Ref<engine::Object>> btnDataSync;
  engine::Ref<engine::Object> facebookMessageObj;

  void OnClickConnectFacebook();
  void OnClickConnectApple();
  void OnClickClose();

  // The four groups of save data, in the order the server expects them.
  static std::vector<account::UploadClientDataParam> AllData();
  static void UploadAllData();
  // The whole connect sequence for a social type; never leaves the screen locked.
  static engine::Task<void> Connect(account::LoginBridge::TYPE type);

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override;
  void OnLocaleChange() override { Fill(); }

 private:
  void Fill();
};

}  // namespace game
