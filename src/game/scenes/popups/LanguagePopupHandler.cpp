#include "src/game/scenes/popups/LanguagePopupHandler.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/scenes/popups/SettingPopupHandler.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"

namespace game {

using scene::LocaleManager;

LanguagePopupHandler* LanguagePopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<LanguagePopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("bg", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "panel", {0, 0, 0}, {8, 8.6f});
  PopupParts::Label(body, "Title", {0, 3.3f, -0.1f}, 0.8f);
  struct Row {
    const char* name;
    void (LanguagePopupHandler::*click)();
    engine::Ref<engine::Object> LanguagePopupHandler::*check;
  };
  const Row rows[] = {{"BtnEnglish", &LanguagePopupHandler::OnClickEnglish, &LanguagePopupHandler::englishCheck},
                      {"BtnJapen", &LanguagePopupHandler::OnClickJapen, &LanguagePopupHandler::japenCheck},
                      {"BtnKorea", &LanguagePopupHandler::OnClickKorea, &LanguagePopupHandler::koreaCheck}};
  float y = 1.6f;
  for (const Row& row : rows) {
    engine::UIItem* button = PopupParts::Button(body, row.name, {0, y, -0.1f}, {6, 1.4f}, PopupParts::Call(h, row.click));
    h->*row.check = PopupParts::Picture(button->gameObject(), "check", "icon_check", {2.3f, 0, -0.2f}, 0.9f)->gameObject();
    y -= 1.9f;
  }
  PopupParts::CloseButton(body, {3.5f, 3.8f, -0.1f}, PopupParts::Call(h, &LanguagePopupHandler::OnClickClose));
  return h;
}

void LanguagePopupHandler::Enter(const std::any&) {
  SetChecks();
  DrawTexts();
  SvcModule::TLSound::TLSoundHelper::Play("popup");
}

void LanguagePopupHandler::OnLocaleChange() {
  SetChecks();
  DrawTexts();
}

void LanguagePopupHandler::DrawTexts() {
  PopupParts::SetText(PopupParts::TextAt(this, "bg/Title"), PopupParts::Text("m_language"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnEnglish"), PopupParts::Text("m_language_en"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnJapen"), PopupParts::Text("m_language_jp"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnKorea"), PopupParts::Text("m_language_kr"));
}

void LanguagePopupHandler::SetChecks() {
  const std::string language = engine::Prefs::GetString(LocaleManager::LanguageKey, "EN");
  const bool en = language == "EN", jp = language == "JP", kr = language == "KR";
  // A value this build does not know (an older build's) leaves the marks as they stand.
  if (!en && !jp && !kr) return;
  if (engine::Object* o = englishCheck.get()) o->SetActive(en);
  if (engine::Object* o = japenCheck.get()) o->SetActive(jp);
  if (engine::Object* o = koreaCheck.get()) o->SetActive(kr);
}

void LanguagePopupHandler::Choose(const char* language) {
  Click();
  engine::Prefs::SetString(LocaleManager::LanguageKey, language);
  engine::Prefs::Save();
  LocaleManager::ChangeLocaleLanguage();
}

void LanguagePopupHandler::OnClickClose() {
  Click();
  OnEscape();
}

void LanguagePopupHandler::OnEscape() {
  scene::Scene::QueuePopup(SettingPopupHandler::kName);
  Close({});
}

}  // namespace game
