#include "src/scene/IndicatorWithMessage.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Templates.h"
#include "src/foundation/core/Debugger.h"

namespace scene {

namespace {
struct IndicatorHolder final : engine::AppService {
  explicit IndicatorHolder(engine::App&) {}
  engine::Ref<IndicatorWithMessage> indicator;
};

IndicatorHolder* Holder() {
  auto* app = engine::App::TryCurrent();
  return app ? &app->Service<IndicatorHolder>() : nullptr;
}

engine::Object* BuildPlainIndicator(engine::Object* parent) {
  auto* root = engine::Object::Create(IndicatorWithMessage::kTemplateName, parent);
  auto* view = root->AddComponent<IndicatorWithMessage>();
  auto* curtainObject = engine::Object::Create("curtain", root);
  auto* curtain = curtainObject->AddComponent<engine::SpriteRenderer>();
  curtain->SetSprite("ui", "white");
  curtain->size = {1000, 1000};
  curtain->SetColor({0, 0, 0, 0});
  auto* messageObject = engine::Object::Create("message", root);
  messageObject->transform().SetLocalPosition({0, -1.2f, -0.1f});
  auto* message = messageObject->AddComponent<engine::TextMesh>();
  auto* spinner = engine::Object::Create("indicator", root);
  spinner->AddComponent<engine::SpriteRenderer>()->SetSprite("ui", "sparkle");
  spinner->transform().SetLocalPosition({0, 0, -0.1f});
  auto* blocker = engine::Object::Create("blocker", root);
  blocker->AddComponent<engine::BoxCollider>()->size = {1000, 1000, 1};
  view->curtain = curtain;
  view->message = message;
  view->indicator = spinner;
  view->boxCollider = blocker;
  return root;
}
}  // namespace

void IndicatorWithMessage::RegisterDefaultTemplate() {
  if (!engine::Templates::Exists(kTemplateName)) engine::Templates::Register(kTemplateName, &BuildPlainIndicator);
}

IndicatorWithMessage* IndicatorWithMessage::Make() {
  RegisterDefaultTemplate();
  engine::Object* go = engine::Templates::Instantiate(kTemplateName);
  if (!go) return nullptr;
  auto* view = go->GetComponent<IndicatorWithMessage>();
  if (!view) {
    SvcPlatform::Diagnostics::Debugger::Error("IndicatorWithMessage : the template has no indicator component.");
    engine::Object::DestroyImmediate(go);
    return nullptr;
  }
  engine::Object::DontDestroyOnLoad(go);
  go->SetActive(false);
  return view;
}

IndicatorWithMessage* IndicatorWithMessage::instance() {
  auto* holder = Holder();
  return holder ? holder->indicator.get() : nullptr;
}

void IndicatorWithMessage::Initialize() {
  auto* holder = Holder();
  if (holder && !holder->indicator) holder->indicator = Make();
}

void IndicatorWithMessage::Show(bool enableCurtain, const std::string& message) {
  if (!instance()) Initialize();
  if (auto* view = instance()) view->ShowInternal(enableCurtain, message);
}

void IndicatorWithMessage::Hide() {
  if (!instance()) Initialize();
  if (auto* view = instance()) view->HideInternal();
}

std::string IndicatorWithMessage::Text() {
  auto* view = instance();
  return view ? view->InternalText() : std::string();
}

void IndicatorWithMessage::SetText(const std::string& text) {
  if (auto* view = instance()) view->SetInternalText(text);
}

void IndicatorWithMessage::ShowInternal(bool enableCurtain, const std::string& showMessage) {
  gameObject()->SetActive(true);
  if (engine::Camera* cam = engine::Camera::main(); cam && boxCollider) {
    // One unit in front of the camera, which looks down +z.
    boxCollider->transform().SetPosition(cam->transform().position() + engine::Vec3{0, 0, 1});
  }
  if (curtain) curtain->SetColor({0, 0, 0, enableCurtain ? 0.8f : 0.0f});
  if (message) message->text = enableCurtain ? showMessage : "";
  if (indicator) indicator->SetActive(enableCurtain);
}

void IndicatorWithMessage::HideInternal() { gameObject()->SetActive(false); }

std::string IndicatorWithMessage::InternalText() const { return message ? message->text : std::string(); }

void IndicatorWithMessage::SetInternalText(const std::string& text) {
  if (message) message->text = text;
}

}  // namespace scene
