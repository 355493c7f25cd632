#include "src/game/scenes/popups/GooglePlayPopupHandler.h"

#include <functional>

#include "engine/app/Application.h"
#include "src/account/SocialPlatformInstance.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/scenes/popups/SettingPopupHandler.h"
#include "src/scene/Scene.h"

namespace game {

using account::SocialPlatformInstance;

namespace {
bool Online() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}
bool SignedIn() {
  SocialPlatformInstance* social = SocialPlatformInstance::Instance();
  return Online() && social && social->Authenticated();
}
void LockScreen() { scene::Scene::Lock(true, ""); }

// Reports what is due, then opens the screen; the player may have signed out meanwhile
// (or the services gone), and then the screen stays shut, but the lock goes either way.
void SyncAndOpen(bool leaderboard) {
  auto open = [leaderboard] {
    scene::Scene::Unlock();
    SocialPlatformInstance* social = SocialPlatformInstance::Instance();
    if (!social || !social->Authenticated()) {
      SvcPlatform::Diagnostics::Debugger::LogWarning("GooglePlayPopup : signed out before the screen could open");
      return;
    }
    if (leaderboard) social->ShowLeaderboardUI();
    else social->ShowAchievementsUI();
  };
  if (leaderboard) LumoraAchievement::SyncLeader(open);
  else LumoraAchievement::SyncSocial(open);
}
}  // namespace

GooglePlayPopupHandler* GooglePlayPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<GooglePlayPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("bg", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "panel", {0, 0, 0}, {8, 8.6f});
  PopupParts::Label(body, "Title", {0, 3.3f, -0.1f}, 0.7f);
  auto pair = [&](const char* name, float y, void (GooglePlayPopupHandler::*click)(), const char* sprite,
                  engine::Ref<engine::Object>& on, engine::Ref<engine::Object>& off) {
    on = PopupParts::Button(body, name, {0, y, -0.1f}, {6, 1.4f}, PopupParts::Call(h, click), sprite)->gameObject();
    // The greyed twin stands in its place while signed out, and does nothing.
    off = PopupParts::Button(body, std::string(name) + "Off", {0, y, -0.1f}, {6, 1.4f}, {}, "button_off")->gameObject();
  };
  pair("BtnAchievement", 1.6f, &GooglePlayPopupHandler::OnClickAchieve, "button", h->googleAchievement,
       h->googleAchievementOff);
  pair("BtnLeaderboard", -0.3f, &GooglePlayPopupHandler::OnClickLeader, "button", h->googleLeaderboard,
       h->googleLeaderboardOff);
  h->googleSignIn = PopupParts::Button(body, "BtnSignIn", {0, -2.4f, -0.1f}, {6, 1.4f},
                                       PopupParts::Call(h, &GooglePlayPopupHandler::OnClickSignIn), "button_green")
                        ->gameObject();
  h->googleSignOut = PopupParts::Button(body, "BtnSignOut", {0, -2.4f, -0.1f}, {6, 1.4f},
                                        PopupParts::Call(h, &GooglePlayPopupHandler::OnClickSignOut), "button_blue")
                         ->gameObject();
  PopupParts::CloseButton(body, {3.5f, 3.8f, -0.1f}, PopupParts::Call(h, &GooglePlayPopupHandler::OnClickClose));
  return h;
}

void GooglePlayPopupHandler::Enter(const std::any&) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  SetButtons();
  DrawTexts();
}

void GooglePlayPopupHandler::DrawTexts() {
  PopupParts::SetText(PopupParts::TextAt(this, "bg/Title"), PopupParts::Text("m_gameservices"));
  for (const char* name : {"bg/BtnAchievement", "bg/BtnAchievementOff"})
    PopupParts::SetText(PopupParts::TextAt(this, name), PopupParts::Text("m_gameservices_achievement"));
  for (const char* name : {"bg/BtnLeaderboard", "bg/BtnLeaderboardOff"})
    PopupParts::SetText(PopupParts::TextAt(this, name), PopupParts::Text("m_gameservices_leaderboard"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnSignIn"), PopupParts::Text("m_gameservices_signin"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnSignOut"), PopupParts::Text("m_gameservices_signout"));
}

void GooglePlayPopupHandler::SetButtons() {
  const bool in = SignedIn();
  for (auto* o : {&googleAchievement, &googleLeaderboard, &googleSignOut})
    if (engine::Object* obj = o->get()) obj->SetActive(in);
  for (auto* o : {&googleAchievementOff, &googleLeaderboardOff, &googleSignIn})
    if (engine::Object* obj = o->get()) obj->SetActive(!in);
}

void GooglePlayPopupHandler::OnClickSignIn() {
  Click();
  SocialPlatformInstance* social = SocialPlatformInstance::Instance();
  if (!Online() || !social) return;
  LockScreen();
  engine::Ref<GooglePlayPopupHandler> self(this);
  social->Authenticate([self](bool) {
    scene::Scene::Unlock();
    if (GooglePlayPopupHandler* h = self.get()) h->SetButtons();
  });
}

void GooglePlayPopupHandler::OnClickSignOut() {
  Click();
  if (SocialPlatformInstance* social = SocialPlatformInstance::Instance()) social->UnAuthenticate();
  SetButtons();
}

void GooglePlayPopupHandler::OpenScreen(bool leaderboard) {
  Click();
  SocialPlatformInstance* social = SocialPlatformInstance::Instance();
  if (!social) return;
  LockScreen();
  if (social->Authenticated()) {
    SyncAndOpen(leaderboard);
    return;
  }
  engine::Ref<GooglePlayPopupHandler> self(this);
  social->Authenticate([self, leaderboard](bool success) {
    scene::Scene::Unlock();
    if (!success) {
      SvcPlatform::Diagnostics::Debugger::LogWarning("SocialInit Fail");
      return;
    }
    if (GooglePlayPopupHandler* h = self.get()) h->SetButtons();
    LockScreen();
    SyncAndOpen(leaderboard);
    if (SocialPlatformInstance* again = SocialPlatformInstance::Instance()) again->Authenticate({});
  });
}

void GooglePlayPopupHandler::OnClickClose() {
  Click();
  OnEscape();
}

void GooglePlayPopupHandler::OnEscape() {
  scene::Scene::QueuePopup(SettingPopupHandler::kName);
  Close({});
}

}  // namespace game
