#include "src/game/scenes/popups/PlayPopup.h"

#include <utility>

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"

namespace game {

using SvcModule::TLSound::TLSoundHelper;

void PlayPopup::Awake() {
  HandleWith("OnEnterPopup", [this](const std::any& param) -> std::any {
    OnEnterPopup(param);
    return {};
  });
  Handle("OnLeavePopup", &PlayPopup::OnLeavePopup);
  Handle("DoDataExchange", &PlayPopup::DoDataExchange);
  HandleWith("OnWillLeavePopup", [this](const std::any&) -> std::any {
    if (const char* sound = LeavingSound(); sound && *sound) TLSoundHelper::Play(sound);
    WillLeave();
    return {};
  });
  HandleWith("OnEscape", [this](const std::any&) -> std::any {
    OnEscape();
    return {};
  });
}

void PlayPopup::OnDestroy() { Unsubscribe(); }

void PlayPopup::OnEnterPopup(const std::any& param) {
  engine::Transform* dim = transform().Find(PopupParts::kDim);
  if (engine::Object* c = curtain.get()) c->SetActive(true);
  if (dim) dim->gameObject()->SetActive(curtain.get() != nullptr);
  if (followsLocale_ && !localeToken_) {
    engine::Ref<PlayPopup> self(this);
    localeToken_ = scene::LocaleManager::OnLocaleChange().Subscribe([self] {
      if (PlayPopup* p = self.get()) p->OnLocaleChange();
    });
  }
  Enter(param);
}

void PlayPopup::OnLeavePopup() {
  Unsubscribe();
  if (engine::Transform* dim = transform().Find(PopupParts::kDim)) dim->gameObject()->SetActive(false);
  Leave();
}

void PlayPopup::Unsubscribe() {
  if (localeToken_) scene::LocaleManager::OnLocaleChange().Unsubscribe(localeToken_);
  localeToken_ = 0;
}

bool PlayPopup::Close(std::any result) { return scene::Scene::ClosePopup(popupName_, std::move(result)); }

void PlayPopup::Click() { TLSoundHelper::Play("button_click"); }

}  // namespace game
