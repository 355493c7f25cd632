#include "src/game/scenes/popups/SettingPopupHandler.h"

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/LumoraAlarm.h"
#include "src/game/scenes/popups/DeleteAccountHandler.h"
#include "src/game/scenes/popups/LanguagePopupHandler.h"
#include "src/game/scenes/popups/OptionsSwitch.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/platform/Help.h"
#include "src/platform/Platform.h"
#include "src/platform/consent/TLConsentHelper.h"
#include "src/scene/Scene.h"

namespace game {

namespace {
std::string UserIdOf() { return account::VantorHelper::UserId().value_or(""); }
}  // namespace

SettingPopupHandler* SettingPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<SettingPopupHandler>();
  h->deleteAccount = member->AddComponent<DeleteAccountHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("bg", member);
  body->transform().SetLocalPosition({0, 0, -7});
  h->panel = PopupParts::Panel(body, "panel", {0, 0, 0}, {8.4f, 12.6f});
  PopupParts::Label(body, "Title", {0, kTitleY, -0.1f}, 0.8f);
  auto keep = [h](engine::UIItem* button) {
    h->clickableColliders.emplace_back(button->gameObject()->GetComponent<engine::BoxCollider>());
    return button;
  };
  // The three switches look alike: a round picture that greys out when off.
  engine::UIItem* music = keep(PopupParts::Button(body, "BtnBgm", {-2.6f, 3.6f, -0.1f}, {2.2f, 2.2f},
                                                  PopupParts::Call(h, &SettingPopupHandler::OnClickSettingBgm)));
  h->bgm = PopupParts::Picture(music->gameObject(), "icon", "icon_bgm_on", {0, 0, -0.1f});
  engine::UIItem* sound = keep(PopupParts::Button(body, "BtnSfx", {0, 3.6f, -0.1f}, {2.2f, 2.2f},
                                                  PopupParts::Call(h, &SettingPopupHandler::OnClickSettingSfx)));
  h->sfx = PopupParts::Picture(sound->gameObject(), "icon", "icon_sfx_on", {0, 0, -0.1f});
  engine::UIItem* notice = keep(PopupParts::Button(body, "BtnNotice", {2.6f, 3.6f, -0.1f}, {2.2f, 2.2f},
                                                   PopupParts::Call(h, &SettingPopupHandler::OnClickSettingNotice)));
  PopupParts::Picture(notice->gameObject(), "iconOff", "icon_notice_off", {0, 0, -0.1f});
  h->noticheck = PopupParts::Picture(notice->gameObject(), "icon", "icon_notice_on", {0, 0, -0.2f})->gameObject();
  PopupParts::Label(body, "NoticeLabel", {2.6f, 2.1f, -0.1f}, 0.36f);
  PopupParts::Label(body, "BgmLabel", {-2.6f, 2.1f, -0.1f}, 0.36f);
  PopupParts::Label(body, "SfxLabel", {0, 2.1f, -0.1f}, 0.36f);
  keep(PopupParts::Button(body, "BtnSupport", {-1.9f, 0.8f, -0.1f}, {3.4f, 1.2f},
                          PopupParts::Call(h, &SettingPopupHandler::OnClickSupport)));
  keep(PopupParts::Button(body, "BtnLanguage", {1.9f, 0.8f, -0.1f}, {3.4f, 1.2f},
                          PopupParts::Call(h, &SettingPopupHandler::OnClickLanguage)));
  engine::UIItem* consent = keep(PopupParts::Button(body, "BtnConsent", {0, -0.7f, -0.1f}, {7.2f, 1.2f},
                                                    PopupParts::Call(h, &SettingPopupHandler::OnClickConsentStatusButton),
                                                    "button_blue"));
  h->consentStatusButton = consent->gameObject();
  // The account section: the cloud-save link, the account id and the account's deletion.
  PopupParts::Label(body, "CloudLabel", {0, -2.0f, -0.1f}, 0.4f);
  h->dataSyncBtn[0] = keep(PopupParts::Button(body, "BtnConnect", {0, -3.1f, -0.1f}, {7.2f, 1.2f},
                                              PopupParts::Call(h, &SettingPopupHandler::OnClickConnect), "button_green"))
                          ->gameObject();
  h->dataSyncBtn[1] = keep(PopupParts::Button(body, "BtnDisconnect", {0, -3.1f, -0.1f}, {7.2f, 1.2f},
                                              PopupParts::Call(h, &SettingPopupHandler::OnClickDisconnect)))
                          ->gameObject();
  // The id line is a button of its own: a tap copies the id.
  engine::UIItem* id = keep(PopupParts::Button(body, "BtnVantorId", {0, -4.6f, -0.1f}, {7.2f, 0.9f},
                                               PopupParts::Call(h, &SettingPopupHandler::OnClickVantorID), "white"));
  h->vantorIdText = PopupParts::Caption(id);
  // Drawn beside the id (the texts carry no pictures): a tap on the line copies.
  h->copyIcon = PopupParts::Picture(id->gameObject(), "copy", "icon_copy", {3.2f, 0, -0.2f}, 0.6f)->gameObject();
  keep(PopupParts::Button(body, "BtnDeleteAccount", {0, -5.8f, -0.1f}, {7.2f, 1.0f},
                          PopupParts::Call(h, &SettingPopupHandler::OnClickDeleteAccount), "button_off"));
  keep(PopupParts::CloseButton(body, {3.7f, kTitleY + 0.3f, -0.1f}, PopupParts::Call(h, &SettingPopupHandler::OnClickClose)));
  return h;
}

void SettingPopupHandler::Layout() {
  // Rows stack from the switches down; a row that is hidden takes no room, and the panel
  // ends below the last row, so neither a gap nor an empty box is left.
  engine::Object* body = gameObject()->transform().Find("bg") ? gameObject()->transform().Find("bg")->gameObject() : nullptr;
  if (!body) return;
  const auto place = [body](const char* name, float y) {
    if (engine::Transform* row = body->transform().Find(name)) {
      engine::Vec3 at = row->localPosition();
      row->SetLocalPosition({at.x, y, at.z});
    }
  };
  const auto shown = [body](const char* name) {
    engine::Transform* row = body->transform().Find(name);
    return row && row->gameObject()->activeSelf();
  };
  float y = 0.8f;  // the help and language row
  if (shown("BtnConsent")) place("BtnConsent", y -= 1.5f);
  place("CloudLabel", y -= 1.4f);
  y -= 1.1f;
  place("BtnConnect", y);
  place("BtnDisconnect", y);
  if (shown("BtnVantorId")) place("BtnVantorId", y -= 1.2f);
  place("BtnDeleteAccount", y -= 1.3f);
  const float top = kTitleY + 0.9f;
  const float bottom = y - 0.5f - 0.6f;
  if (engine::SpriteRenderer* back = panel.get()) {
    back->size = {8.4f, top - bottom};
    back->transform().SetLocalPosition({0, (top + bottom) / 2, 0});
  }
  // The whole panel sits in the middle of the screen.
  engine::Vec3 at = body->transform().localPosition();
  body->transform().SetLocalPosition({at.x, -(top + bottom) / 2, at.z});
}

void SettingPopupHandler::Enter(const std::any&) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  copied_ = false;
  RefreshButtons();
  if (engine::Object* consent = consentStatusButton.get())
    consent->SetActive(platform::Platform::IsNeedTargetingAdsAgree());
  SetCollidersEnabled(true);
  DrawTexts();
  Layout();
}

void SettingPopupHandler::DrawTexts() {
  PopupParts::SetText(PopupParts::TextAt(this, "bg/Title"), PopupParts::Text("m_setting"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BgmLabel"), PopupParts::Text("m_setting_bgm"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/SfxLabel"), PopupParts::Text("m_setting_sfx"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/NoticeLabel"), PopupParts::Text("m_setting_notice"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnSupport"), PopupParts::Text("m_setting_support"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnLanguage"), PopupParts::Text("m_setting_language"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnConsent"), PopupParts::Text("m_setting_consent"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/CloudLabel"), PopupParts::Text("m_setting_cloud"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnConnect"), PopupParts::Text("m_setting_connect"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnDisconnect"), PopupParts::Text("m_setting_disconnect"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnDeleteAccount"), PopupParts::Text("m_setting_delete_account"));
  const std::string id = UserIdOf();
  // The id and "Copied!" are the same in every language; only the font follows it.
  const std::string line = id.empty() ? "" : copied_ ? "Copied!" : "ID : " + id;
  PopupParts::SetText(vantorIdText.get(), line);
  if (engine::Object* icon = copyIcon.get()) icon->SetActive(!id.empty() && !copied_);
  // Without an account there is no id to show or copy: no line at all.
  if (engine::TextMesh* text = vantorIdText.get()) text->transform().parent()->gameObject()->SetActive(!id.empty());
}

void SettingPopupHandler::RefreshButtons() {
  const Data::OptionsRecord* options = OptionsSwitch::Record();
  const bool music = !options || options->bgm;
  const bool effects = !options || options->sfx;
  const bool notice = !options || options->notice;
  if (engine::SpriteRenderer* b = bgm.get()) b->SetSprite(PopupParts::kCollection, music ? "icon_bgm_on" : "icon_bgm_off");
  if (engine::SpriteRenderer* s = sfx.get()) s->SetSprite(PopupParts::kCollection, effects ? "icon_sfx_on" : "icon_sfx_off");
  if (engine::Object* check = noticheck.get()) check->SetActive(notice);
  const bool social = account::VantorHelper::IsSocialLoggedIn();
  if (engine::Object* connect = dataSyncBtn[0].get()) connect->SetActive(!social);
  if (engine::Object* disconnect = dataSyncBtn[1].get()) disconnect->SetActive(social);
}

void SettingPopupHandler::SetCollidersEnabled(bool enabled) {
  for (const auto& collider : clickableColliders)
    if (engine::BoxCollider* c = collider.get()) c->SetEnabled(enabled);
}

void SettingPopupHandler::OnClickSettingBgm() {
  OptionsSwitch::FlipMusic();
  Click();
  RefreshButtons();
}

void SettingPopupHandler::OnClickSettingSfx() {
  OptionsSwitch::FlipEffects();  // before the click, so turning effects off is silent
  Click();
  RefreshButtons();
}

void SettingPopupHandler::OnClickSettingNotice() {
  Click();
  if (Data::OptionsRecord* options = OptionsSwitch::Record()) {
    options->notice = !options->notice;
    OptionsSwitch::Save();
    if (options->notice) LumoraAlarm::RegisterAlarm();
    else LumoraAlarm::AllUnRegister();
  }
  RefreshButtons();
}

void SettingPopupHandler::OnClickConsentStatusButton() {
  // No second button may be pressed while the form is up.
  SetCollidersEnabled(false);
  engine::Ref<SettingPopupHandler> self(this);
  platform::TLConsentHelper::ShowOptOutAdsSetting([self] {
    if (SettingPopupHandler* h = self.get()) h->SetCollidersEnabled(true);
  });
}

void SettingPopupHandler::OnClickSupport() {
  Click();
  platform::Help::ShowHelp();
}

void SettingPopupHandler::OnClickLanguage() {
  Click();
  scene::Scene::QueuePopup(LanguagePopupHandler::kName);
  Close({});
}

void SettingPopupHandler::OnClickConnect() {
  Close({});
  if (account::VantorHelper::IsSocialLoggedIn()) return;
  engine::Ref<SettingPopupHandler> self(this);
  scene::Scene::QueuePopup(kConnectPopup, {}, [self](const std::any&) {
    if (SettingPopupHandler* h = self.get()) h->RefreshButtons();
    // The level map listens, to redraw itself after a connect.
    account::sync::MirrowenHelper::OnSuccessDataSync().Raise();
  });
}

void SettingPopupHandler::OnClickDisconnect() {
  Click();
  Close({});
  if (account::VantorHelper::IsSocialLoggedIn()) account::VantorHelper::SocialLogout().Forget();
}

void SettingPopupHandler::OnClickVantorID() {
  const std::string id = UserIdOf();
  if (id.empty()) return;
  engine::Application::SetSystemCopyBuffer(id);
  copied_ = true;
  DrawTexts();
}

void SettingPopupHandler::OnClickDeleteAccount() {
  Click();
  if (DeleteAccountHandler* deletion = deleteAccount.get()) deletion->OnDeleteAccount();
}

void SettingPopupHandler::OnClickClose() {
  Click();
  OnEscape();
}

void SettingPopupHandler::OnEscape() {
  if (engine::Object* current = scene::Scene::CurrentScene()) current->SendMessage("PopupInit");
  Close({});
}

}  // namespace game
