#pragma once
// The loading indicator behind the screen locks: a full-screen curtain, a message, a
// spinner and a collider that blocks input one unit in front of the main camera. Made from
// the template "IndicatorWithMessage" (a plain one is built when the game registered
// none) and kept across engine scene loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace scene {

class IndicatorWithMessage : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "IndicatorWithMessage";

  // Set by the template.
  engine::Ref<engine::SpriteRenderer> curtain;
  engine::Ref<engine::TextMesh> message;
  engine::Ref<engine::Object> indicator;
  engine::Ref<engine::Object> boxCollider;

  // The indicator the module's screen lock uses.
  static IndicatorWithMessage* instance();
  static void Show(bool enableCurtain, const std::string& message);
  static void Hide();
  static void Initialize();
  // Reads "" and writes nothing before the indicator exists.
  static std::string Text();
  static void SetText(const std::string& text);

  // A new indicator from the template, kept across scene loads; nullptr when none could be made.
  static IndicatorWithMessage* Make();
  // Registers the plain indicator as the template when the game has not registered one.
  static void RegisterDefaultTemplate();

  void ShowInternal(bool enableCurtain, const std::string& showMessage);
  void HideInternal();
  std::string InternalText() const;
  void SetInternalText(const std::string& text);
};

}  // namespace scene
