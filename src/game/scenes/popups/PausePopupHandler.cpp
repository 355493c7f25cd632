#include "src/game/scenes/popups/PausePopupHandler.h"

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/OptionsSwitch.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/LocaleManager.h"

namespace game {

PausePopupHandler* PausePopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<PausePopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("bg", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "panel", {0, 0, 0}, {8, 8.4f});
  PopupParts::Label(body, "Title", {0, 3.2f, -0.1f}, 0.8f)->text = "";
  engine::UIItem* music = PopupParts::Button(body, "BtnBgm", {-1.6f, 1.2f, -0.1f}, {2.4f, 2.4f},
                                             PopupParts::Call(h, &PausePopupHandler::OnClickSettingBgm));
  h->bgm = PopupParts::Picture(music->gameObject(), "icon", "icon_bgm_on", {0, 0, -0.1f});
  engine::UIItem* sound = PopupParts::Button(body, "BtnSfx", {1.6f, 1.2f, -0.1f}, {2.4f, 2.4f},
                                             PopupParts::Call(h, &PausePopupHandler::OnClickSettingSfx));
  h->sfx = PopupParts::Picture(sound->gameObject(), "icon", "icon_sfx_on", {0, 0, -0.1f});
  PopupParts::Button(body, "BtnResume", {0, -1.3f, -0.1f}, {5, 1.5f}, PopupParts::Call(h, &PausePopupHandler::OnClickResume));
  PopupParts::Button(body, "BtnClose", {0, -3.1f, -0.1f}, {5, 1.5f}, PopupParts::Call(h, &PausePopupHandler::OnClickClose));
  return h;
}

void PausePopupHandler::Enter(const std::any&) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  PopupParts::SetText(PopupParts::TextAt(this, "bg/Title"), PopupParts::Text("m_pause"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnResume"), PopupParts::Text("m_resume"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnClose"), PopupParts::Text("m_quit"));
  RefreshIcons();
}

void PausePopupHandler::RefreshIcons() {
  const Data::OptionsRecord* options = OptionsSwitch::Record();
  const bool music = !options || options->bgm;
  const bool effects = !options || options->sfx;
  if (bgm) bgm->SetSprite(PopupParts::kCollection, music ? "icon_bgm_on" : "icon_bgm_off");
  if (sfx) sfx->SetSprite(PopupParts::kCollection, effects ? "icon_sfx_on" : "icon_sfx_off");
}

void PausePopupHandler::OnClickSettingBgm() {
  OptionsSwitch::FlipMusic();
  Click();
  RefreshIcons();
}

void PausePopupHandler::OnClickSettingSfx() {
  OptionsSwitch::FlipEffects();  // before the click, so turning effects off is silent
  Click();
  RefreshIcons();
}

void PausePopupHandler::OnClickResume() {
  Click();
  Close(true);
}

void PausePopupHandler::OnClickClose() {
  Click();
  Close(false);
}

}  // namespace game
