#include "engine/ui/UIPass.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
constexpr float kOverlayDepth = 1e6f;  // over every camera of the game

Graphic* ShownGraphic(const Object* o) {
  for (auto& c : o->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled() && !g->isDestroying()) return g;
  return nullptr;
}

void Walk(Object* o, int& order, std::vector<Ref<Graphic>>& drawn) {
  if (auto* rt = RectTransform::Of(o)) rt->Refresh();
  Graphic* g = ShownGraphic(o);
  // Effects may add their renderer to the object: list them before calling any.
  GraphicEffect* effects[8];
  size_t effectCount = 0;
  for (auto& c : o->components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* mask = dynamic_cast<RectMask2D*>(c.get()))
      mask->UpdateClip();
    else if (auto* e = dynamic_cast<GraphicEffect*>(c.get()); e && g && effectCount < std::size(effects))
      effects[effectCount++] = e;
  }
  for (size_t i = 0; i < effectCount; ++i) effects[i]->ModifyDrawing(*g, order);
  if (g) {
    if (Renderer* r = g->renderer()) r->sortingOrder = order;
    g->SetDepth(order++);
    g->UpdateRenderer();
    drawn.emplace_back(g);
  }
  for (Transform* child : o->transform().children())
    if (child->gameObject()->activeInHierarchy()) Walk(child->gameObject(), order, drawn);
}
}  // namespace

UIPass::UIPass(App& app) : app_(app) {
  endOfFrameHook_ = app_.AddHook(Phase::EndOfFrame, [this] { Run(); }, kHookOrder);
  drawHook_ = app_.AddHook(Phase::Draw, [this] { Run(); }, kHookOrder);
  fadeHook_ = app_.AddHook(Phase::Tweens, [this] { AdvanceFades(); });
}

UIPass::~UIPass() {
  app_.RemoveHook(endOfFrameHook_);
  app_.RemoveHook(drawHook_);
  app_.RemoveHook(fadeHook_);
}

UIPass& UIPass::Current() { return App::Current().Service<UIPass>(); }

void UIPass::Register(Canvas* canvas) { canvases_.emplace_back(canvas); }

void UIPass::AddFade(Graphic* graphic) { fades_.emplace_back(graphic); }

void UIPass::AdvanceFades() {
  const TimeState& t = app_.time();
  std::vector<Ref<Graphic>> running;
  running.swap(fades_);
  for (auto& g : running)
    if (g && g->AdvanceFade(t.deltaTime, t.unscaledDeltaTime)) fades_.push_back(g);
  // Fades started from inside a fade's frame were added to fades_ meanwhile and stay.
}

void UIPass::EnsureBuiltInSprites() {
  auto& lib = SpriteLibrary::Current();
  // Asked quietly: a first ask through Find would log the collection as missing.
  if (lib.IsLoaded(kBuiltInCollection)) return;
  lib.AddCollection(kBuiltInCollection,
                    R"({"pixelsPerUnit": 100, "sprites": {"white": {"size": [8, 8],
                        "layers": [{"shape": "rect", "fill": "#ffffff"}]}}})");
}

Camera* UIPass::overlayCamera() {
  if (Object* o = overlayCameraObject_.get()) return o->GetComponent<Camera>();
  Object* o = Object::Create("UI Overlay Camera");
  Object::DontDestroyOnLoad(o);
  auto* cam = o->AddComponent<Camera>();
  cam->depth = kOverlayDepth;
  cam->clearColor = false;
  cam->orthographicSize = std::max(1, app_.screenHeight()) * 0.5f;
  o->transform().SetPosition({kOverlayOriginX, 0, -1000});
  overlayCameraObject_ = o;
  return cam;
}

std::vector<Canvas*> UIPass::RootCanvases() {
  std::vector<Canvas*> roots;
  std::vector<Ref<Canvas>> live;
  for (auto& c : canvases_) {
    if (!c) continue;
    live.push_back(c);
    if (c->isActiveAndEnabled() && !c->isDestroying() && c->isRootCanvas()) roots.push_back(c.get());
  }
  canvases_.swap(live);
  auto rank = [](Canvas* c) {
    if (c->isOverlay()) return 2;
    return c->renderMode == RenderMode::ScreenSpaceCamera ? 1 : 0;
  };
  std::stable_sort(roots.begin(), roots.end(), [&](Canvas* a, Canvas* b) {
    if (rank(a) != rank(b)) return rank(a) > rank(b);
    Camera* ca = a->renderCamera();
    Camera* cb = b->renderCamera();
    float da = ca ? ca->depth : 0, db = cb ? cb->depth : 0;
    if (da != db) return da > db;
    return a->sortingOrder > b->sortingOrder;
  });
  return roots;
}

void UIPass::Run() {
  if (running_) return;  // a pass asked for from inside the pass
  running_ = true;
  ++passes_;
  if (Object* o = overlayCameraObject_.get())
    if (auto* cam = o->GetComponent<Camera>()) cam->orthographicSize = std::max(1, app_.screenHeight()) * 0.5f;
  auto roots = RootCanvases();
  for (Canvas* c : roots) {
    if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
    c->UpdatePlacement();
  }
  for (Canvas* c : roots) LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
  drawn_.clear();
  for (Canvas* c : roots) {
    DrawnCanvas d{c, {}};
    int order = 0;
    Walk(c->gameObject(), order, d.graphics);
    drawn_.push_back(std::move(d));
  }
  running_ = false;
}

}  // namespace engine::ui
