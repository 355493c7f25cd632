#include "src/game/scenes/tutorial/TutorialMaskHandler.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/input/UIItem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactories.h"
#include "src/game/scenes/tutorial/TutorialPopupHandler.h"

namespace game {

void TutorialMaskHandler::Awake() {
  if (auto* item = GetComponent<engine::UIItem>()) {
    engine::Ref<TutorialMaskHandler> self(this);
    item->OnClick.Add([self] {
      if (TutorialMaskHandler* m = self.get()) m->Touch();
    });
  }
}

void TutorialMaskHandler::Touch() {
  if (TutorialPopupHandler* popup = parent.get()) popup->OnClickTouch(this);
}

void TutorialArrowHandler::Play() {
  Stop();
  engine::Transform& t = transform();
  engine::Vec3 at = t.localPosition();
  const engine::Vec3 placed = at;
  at.y -= 0.2f;
  t.SetLocalPosition(at);
  engine::tween::DOLocalMove(t, {placed.x, placed.y + 0.2f, placed.z}, 1.0)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetId(std::to_string(gameObject()->GetInstanceID()))
      .SetTarget(gameObject());
}

void TutorialArrowHandler::Stop() { engine::tween::KillById(std::to_string(gameObject()->GetInstanceID())); }

}  // namespace game
