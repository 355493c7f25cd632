#include "src/game/scenes/popups/SelectDataPopupHandler.h"

#include <cstdio>
#include <vector>

#include "src/account/sync/IDataConflictResolver.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/popups/DataSyncPermissionPopupHandler.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/Scene.h"

namespace game {

using account::sync::ResolveDataConflictResult;

namespace {

// "2024.05.14\n13:05\nLevel 7": the level as the copy has it, not padded.
std::string Side(const foundation::DateTime& at, const std::string& level) {
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d.%02d.%02d\n%02d:%02d\n", at.Year(), at.Month(), at.Day(), at.Hour(),
                at.Minute());
  return stamp + PopupParts::Text("m_level") + " " + level;
}

}  // namespace

SelectDataPopupHandler* SelectDataPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<SelectDataPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("bg", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "panel", {0, 0, 0}, {8.4f, 8.6f});
  PopupParts::Label(body, "Title", {0, 3.4f, -0.1f}, 0.6f);
  PopupParts::Label(body, "Message", {0, 2.4f, -0.1f}, 0.4f);
  PopupParts::Panel(body, "clientBox", {-2, 0.1f, -0.05f}, {3.6f, 2.6f}, "sync_box");
  PopupParts::Panel(body, "serverBox", {2, 0.1f, -0.05f}, {3.6f, 2.6f}, "sync_box");
  h->clientTimeText = PopupParts::Label(body, "clientTime", {-2, 0.1f, -0.1f}, 0.4f);
  h->serverTimeText = PopupParts::Label(body, "serverTime", {2, 0.1f, -0.1f}, 0.4f);
  h->clientBtnText = PopupParts::Caption(PopupParts::Button(body, "BtnClient", {-2, -2.6f, -0.1f}, {3.4f, 1.3f},
                                                            PopupParts::Call(h, &SelectDataPopupHandler::OnClickClient)));
  h->serverBtnText = PopupParts::Caption(PopupParts::Button(body, "BtnServer", {2, -2.6f, -0.1f}, {3.4f, 1.3f},
                                                            PopupParts::Call(h, &SelectDataPopupHandler::OnClickServer),
                                                            "button_green"));
  PopupParts::CloseButton(body, {3.7f, 3.9f, -0.2f}, PopupParts::Call(h, &SelectDataPopupHandler::OnClickClose));
  return h;
}

void SelectDataPopupHandler::Enter(const std::any& param) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  serverTime.clear();
  localLevel.clear();
  serverLevel.clear();
  const auto* texts = std::any_cast<std::vector<std::string>>(&param);
  if (texts && texts->size() == 3) {
    serverTime = (*texts)[0];
    localLevel = (*texts)[1];
    serverLevel = (*texts)[2];
  } else {
    SvcPlatform::Diagnostics::Debugger::LogError("[SelectDataPopup] the parameter is not the three texts");
  }
  Fill();
}

void SelectDataPopupHandler::Fill() {
  PopupParts::SetText(PopupParts::TextAt(this, "bg/Title"), PopupParts::Text("m_sync_select_title"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/Message"), PopupParts::Text("m_sync_select_desc"));
  PopupParts::SetText(clientBtnText.get(), PopupParts::Text("m_sync_device"));
  PopupParts::SetText(serverBtnText.get(), PopupParts::Text("m_sync_server"));
  std::string server = kNoTime;
  if (!serverTime.empty()) {
    foundation::DateTime at;
    // A stamp that does not read shows as the zero date rather than hiding the choice.
    if (!DateTimeCustomExtension::TryParseToDateTime(serverTime, at)) at = foundation::DateTime();
    server = Side(at, serverLevel);
  }
  PopupParts::SetText(serverTimeText.get(), server);
  PopupParts::SetText(clientTimeText.get(), Side(foundation::DateTime::Now(), localLevel));
}

void SelectDataPopupHandler::Confirm(int choice) {
  Click();
  engine::Ref<SelectDataPopupHandler> self(this);
  scene::Scene::ShowPopup(DataSyncPermissionPopupHandler::kName, {}, [self, choice](const std::any& result) {
    const bool* yes = std::any_cast<bool>(&result);
    SelectDataPopupHandler* h = self.get();
    if (h && yes && *yes) h->Close(static_cast<ResolveDataConflictResult>(choice));
  });
}

void SelectDataPopupHandler::OnClickServer() { Confirm(static_cast<int>(ResolveDataConflictResult::SelectServer)); }

void SelectDataPopupHandler::OnClickClient() { Confirm(static_cast<int>(ResolveDataConflictResult::SelectClient)); }

void SelectDataPopupHandler::OnClickClose() {
  Click();
  Close(ResolveDataConflictResult::None);
}

void SelectDataPopupHandler::OnEscape() {
  scene::Scene::QueuePopup("SettingPopup");
  Close(ResolveDataConflictResult::None);
}

}  // namespace game
