#pragma once
// The cheat pad's templates: the window "CheatPadObject" and the pooled "pool/..." parts
// (tab, cheat button, the tabs' views and the form elements). Registering again replaces
// them with the same builders. The tools' own tabs register their views from their own
// module; until one has, its tab shows a titled, empty view.
#include <string>

#include "engine/resources/Templates.h"

namespace engine::ui {
class RectTransform;
}

namespace platform {

class CheatPadTemplates {
 public:
  static void Register();

  // For the tabs' views built elsewhere: a view filling its area with its contents
  // stacked from the top, one row of it, and a builder whose parts can go back to the pool.
  static engine::ui::RectTransform* View(const std::string& name, engine::Object* parent);
  static engine::ui::RectTransform* Row(const std::string& name, engine::Object* parent);
  static engine::Templates::Builder Pooled(engine::Templates::Builder build);
  static constexpr float kFont = 28;
};

}  // namespace platform
