#include "sdk/native/AlertSheet.h"

#include <utility>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "sdk/common/StandInView.h"

namespace sdk::native {
namespace {

// Far from the game's world and from the store stand-in's sheet, so only its own camera sees it.
constexpr float kFarX = -100000;
constexpr float kButtonY = -2.4f, kButtonX = 1.9f;
const engine::Vec2 kButtonSize{3.2f, 1.1f};

class AlertSheetView : public engine::Component {
 public:
  uint64_t serial = 0;
  engine::Ref<engine::Camera> cam;

  void Update() override {
    std::optional<Dialog> open = TollaryExt::OpenDialog();
    if (!open || open->serial != serial) Close();
  }
  void Press(const std::string& text) {
    if (serial == 0) return;
    TollaryExt::PressButton(text);
    Close();
  }
  void Close() {
    serial = 0;
    engine::Object::Destroy(gameObject());
  }
};

engine::Ref<AlertSheetView>& Current() {
  static engine::Ref<AlertSheetView> view;
  return view;
}

using view::Quad;
using view::Text;

void Button(engine::Object* parent, AlertSheetView* view, const std::string& text, float x, engine::Color color) {
  engine::Object* b = Quad(parent, text, {x, kButtonY, -0.2f}, kButtonSize, color);
  Text(b, text, {0, 0, -0.1f}, 0.5f, true, engine::Color::white());
  b->AddComponent<engine::BoxCollider>()->size = {kButtonSize.x, kButtonSize.y, 0.2f};
  engine::Ref<AlertSheetView> ref(view);
  b->AddComponent<engine::UIItem>()->OnClick.Add([ref, text] {
    if (AlertSheetView* v = ref.get()) v->Press(text);
  });
}

}  // namespace

void AlertSheet::Show(const Dialog& alert) {
  if (AlertSheetView* old = Current().get()) old->Close();
  if (!engine::App::TryCurrent()) return;
  const engine::Color ink{0.15f, 0.15f, 0.2f, 1};
  const sdk::view::Overlay overlay = sdk::view::MakeOverlay(kObjectName, kFarX, 1001);  // over the store's sheet
  engine::Object* root = overlay.root;
  auto* view = root->AddComponent<AlertSheetView>();
  view->serial = alert.serial;
  view->cam = overlay.camera;
  sdk::view::Curtain(root, "Curtain", {0, 0, 0, 0.5f});

  engine::Object* panel = Quad(root, "Panel", {0, 0, 0}, {8.2f, 7.6f}, {0.97f, 0.97f, 0.97f, 1});
  Text(panel, alert.title, {0, 2.9f, -0.2f}, 0.6f, true, ink);
  engine::TextMesh* message = Text(panel, alert.message, {0, 0.5f, -0.2f}, 0.42f, false, ink);
  message->wrapWidth = 7.4f;
  const engine::Color positive{0.2f, 0.45f, 0.85f, 1};
  if (alert.negativeButton.empty()) {
    Button(panel, view, alert.positiveButton, 0, positive);
  } else {
    Button(panel, view, alert.negativeButton, -kButtonX, {0.55f, 0.55f, 0.6f, 1});
    Button(panel, view, alert.positiveButton, kButtonX, positive);
  }
  Current() = engine::Ref<AlertSheetView>(view);
}

bool AlertSheet::IsShown() {
  AlertSheetView* v = Current().get();
  return v && v->serial != 0;
}

engine::Camera* AlertSheet::camera() {
  AlertSheetView* v = Current().get();
  return v ? v->cam.get() : nullptr;
}

std::optional<engine::Vec3> AlertSheet::ButtonPoint(const std::string& text) {
  AlertSheetView* v = Current().get();
  engine::Transform* panel = v ? v->transform().Find("Panel") : nullptr;
  if (!panel) return std::nullopt;
  for (engine::Transform* child : panel->children())  // a button's text may hold a "/", which Find reads as a path
    if (child->gameObject()->name() == text && child->gameObject()->GetComponent<engine::UIItem>()) return child->position();
  return std::nullopt;
}

}  // namespace sdk::native
