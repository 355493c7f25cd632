#pragma once
// Shows the game language's picture of the object's own name ("img_title" becomes
// "img_title_kr" in Korean). It follows every language change from its start to its
// end, enabled or not.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace scene {

class LocaleTranslateImage : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;

  void Start() override;
  void OnDestroy() override;
  void SetLocaleChange();

 private:
  int token_ = 0;
};

}  // namespace scene
