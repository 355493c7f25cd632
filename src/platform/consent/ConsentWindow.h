#pragma once
// What the consent flow needs of each of its windows: a first state from the settings,
// show and hide. Each window raises its own confirm event once it has written the
// consent answers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/platform/consent/TLConsentSetting.h"

namespace platform {

class ConsentWindow : public engine::Component {
 public:
  virtual void Initialize(const TLConsentSetting& setting) = 0;
  virtual void Show();
  void Hide();

  // "{0}" in `text` becomes `value`, everywhere.
  static std::string Format(std::string text, const std::string& value);

 protected:
  // The label's own (template) text with the company's display name in it.
  static void FormatLabel(engine::ui::Text* label, const TLConsentSetting& setting, const char* what);
  // The start button's look and whether it takes taps.
  static void SetStartButton(engine::ui::Image* image, const std::vector<engine::ui::UISprite>& sprites, bool enabled,
                             const char* what);
  static bool IsOn(const engine::Ref<engine::ui::Toggle>& toggle) { return toggle && toggle->isOn(); }
};

}  // namespace platform
