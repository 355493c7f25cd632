#pragma once
// Shows the game text of its object's name (or of a key given) in the stored language,
// with the director's font for it, and again after every language change from its start
// to its end, enabled or not.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace scene {

class LocaleTranslate : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> textMesh;

  void Start() override;
  void OnEnable() override { SetLocaleChange(""); }
  void OnDestroy() override;
  // An empty key stands for the text object's name.
  void SetLocaleChange(const std::string& localeString);

 private:
  int token_ = 0;
};

}  // namespace scene
