#include "sdk/purchasing/StoreSheet.h"

#include <string>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "sdk/common/StandInView.h"
#include "engine/render/TextMesh.h"

namespace sdk::purchasing {
namespace {

// Far from anything a game camera looks at, so only the sheet's own camera sees it; and
// away from the interface overlay (engine::ui::UIPass::kOverlayOriginX) and the other
// stand-ins' sheets, whose pieces it would otherwise show.
constexpr float kFarX = 160000;
constexpr float kBuyX = 1.9f, kCancelX = -1.9f, kButtonY = -2.2f;

class StoreSheetView : public engine::Component {
 public:
  std::function<void(bool)> onAnswer;
  engine::Ref<engine::Camera> cam;

  void Answer(bool bought) {
    auto answer = std::exchange(onAnswer, nullptr);
    engine::Object::Destroy(gameObject());
    if (answer) answer(bought);
  }
};

engine::Ref<StoreSheetView>& Current() {
  static engine::Ref<StoreSheetView> view;
  return view;
}

using view::Quad;
using view::Text;

void Button(engine::Object* parent, StoreSheetView* view, const std::string& label, float x, engine::Color color, bool buy) {
  engine::Object* b = Quad(parent, label, {x, kButtonY, -0.2f}, {3.2f, 1.1f}, color);
  Text(b, label, {0, 0, -0.1f}, 0.5f, true, engine::Color::white());
  b->AddComponent<engine::BoxCollider>()->size = {3.2f, 1.1f, 0.2f};
  engine::Ref<StoreSheetView> ref(view);
  b->AddComponent<engine::UIItem>()->OnClick.Add([ref, buy] {
    if (StoreSheetView* v = ref.get()) v->Answer(buy);
  });
}

}  // namespace

void StoreSheet::Show(const Product& product, std::function<void(bool)> onAnswer) {
  if (StoreSheetView* old = Current().get()) old->Answer(false);
  if (!engine::App::TryCurrent()) {
    if (onAnswer) onAnswer(false);
    return;
  }
  const engine::Color ink{0.23f, 0.17f, 0.31f, 1};
  const sdk::view::Overlay overlay = sdk::view::MakeOverlay(kObjectName, kFarX, 1000);
  engine::Object* root = overlay.root;
  auto* view = root->AddComponent<StoreSheetView>();
  view->onAnswer = std::move(onAnswer);
  view->cam = overlay.camera;

  // The curtain takes every tap that misses the buttons.
  sdk::view::Curtain(root, "Curtain", {0, 0, 0, 0.6f});

  engine::Object* panel = Quad(root, "Panel", {0, 0, 0}, {8.2f, 7.4f}, {0.99f, 0.97f, 1, 1});
  Quad(panel, "Header", {0, 3.0f, -0.1f}, {8.2f, 1.4f}, {0.61f, 0.5f, 0.83f, 1});
  Text(panel, "Pretend store", {0, 3.0f, -0.2f}, 0.6f, true, engine::Color::white());
  const std::string title = product.metadata.localizedTitle.empty() ? product.definition.id : product.metadata.localizedTitle;
  Text(panel, title, {0, 1.6f, -0.2f}, 0.55f, true, ink);
  Text(panel, product.metadata.localizedPriceString, {0, 0.65f, -0.2f}, 0.7f, true, ink);
  engine::TextMesh* note = Text(panel, kNothingCharged, {0, -0.55f, -0.2f}, 0.36f, false, ink);
  note->wrapWidth = 7.2f;
  Button(panel, view, "Cancel", kCancelX, {0.54f, 0.5f, 0.63f, 1}, false);
  Button(panel, view, "Buy", kBuyX, {0.21f, 0.78f, 0.4f, 1}, true);
  Current() = engine::Ref<StoreSheetView>(view);
}

bool StoreSheet::IsShown() { return Current().get() != nullptr && Current()->onAnswer != nullptr; }

engine::Camera* StoreSheet::camera() {
  StoreSheetView* v = Current().get();
  return v ? v->cam.get() : nullptr;
}

engine::Vec3 StoreSheet::ButtonPoint(bool buy) { return {kFarX + (buy ? kBuyX : kCancelX), kButtonY, -0.2f}; }

}  // namespace sdk::purchasing
