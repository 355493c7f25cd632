#pragma once
// What a player would see wrong on any screen or popup, read from the interface tree: a
// control the banner advertisement covers, and a screen that another camera draws again
// at another scale (the look of a screen that "zooms" behind a popup), and a tutorial
// step whose panel or buttons hide what the step points at.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "src/game/scenes/tutorial/TutorialPopupHandler.h"
#include "src/scene/AdGate.h"
#include "src/scene/Scene.h"
#include "src/store/AdManager.h"

namespace game::test {

// The band at the bottom of the screen, in pixels from its bottom edge, that the banner
// takes: the height the screens keep free of it (with the safe area's bottom inset; a
// payer, or the owner of the ad remover, sees no banner), or the banner as the ads
// stand-in draws it where that is taller.
inline float BannerBandPixels() {
  float band = engine::Screen::safeArea().y;
  const bool noBanner = scene::AdGate::PlayerIsRich() || scene::AdGate::PlayerItemCount("adfree") > 0;
  if (!noBanner && store::AdManager::MediationHelper())
    band += static_cast<float>(store::AdManager::GetBannerHeightInPixel());
  engine::Object* strip = engine::Object::Find("MobileAdsBanner/Strip");
  auto* mesh = strip && strip->activeInHierarchy() ? strip->GetComponent<engine::MeshRenderer>() : nullptr;
  engine::Transform* camObject = strip ? strip->transform().parent()->Find("Camera") : nullptr;
  engine::Camera* cam = camObject ? camObject->gameObject()->GetComponent<engine::Camera>() : nullptr;
  if (mesh && cam)
    for (const engine::Vec3& v : mesh->vertices)
      band = std::max(band, cam->WorldToScreenPoint(strip->transform().TransformPoint(v)).y);
  return band;
}

// The controls of `member` (a screen or a popup) that the banner band covers, by name:
// every active tappable item whose box, as its camera shows it and cut to what its clips
// let be seen, reaches into the band. Boxes that fill the whole screen (curtains) and
// boxes wholly off the screen are no controls a player aims at.
inline std::vector<std::string> ControlsUnderBanner(engine::Object* member) {
  std::vector<std::string> covered;
  engine::Camera* cam = member ? scene::Scene::GetCamera(member) : nullptr;
  if (!cam || !member->activeInHierarchy()) return covered;
  const float band = BannerBandPixels();
  const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
  for (engine::UIItem* item : member->GetComponentsInChildren<engine::UIItem>(false)) {
    engine::Object* o = item->gameObject();
    auto* box = o->GetComponent<engine::BoxCollider>();
    if (!box || !box->isActiveAndEnabled()) continue;
    const engine::Vec3 scale = o->transform().lossyScale();
    const engine::Vec3 centre = o->transform().position() + engine::Vec3{box->center.x * scale.x, box->center.y * scale.y, 0};
    float lo[2] = {centre.x - std::abs(box->size.x * scale.x) / 2, centre.y - std::abs(box->size.y * scale.y) / 2};
    float hi[2] = {centre.x + std::abs(box->size.x * scale.x) / 2, centre.y + std::abs(box->size.y * scale.y) / 2};
    for (engine::Transform* t = &o->transform(); t; t = t->parent())
      for (engine::ClipRect* clip : t->gameObject()->GetComponents<engine::ClipRect>())
        if (clip->isActiveAndEnabled()) {
          const engine::Rect r = clip->WorldRect();
          lo[0] = std::max(lo[0], r.x), lo[1] = std::max(lo[1], r.y);
          hi[0] = std::min(hi[0], r.x + r.width), hi[1] = std::min(hi[1], r.y + r.height);
        }
    if (hi[0] <= lo[0] || hi[1] <= lo[1]) continue;  // clipped away
    const engine::Vec3 a = cam->WorldToScreenPoint({lo[0], lo[1], centre.z});
    const engine::Vec3 b = cam->WorldToScreenPoint({hi[0], hi[1], centre.z});
    if (b.y <= 0 || a.y >= height || b.x <= 0 || a.x >= width) continue;
    if (a.x <= 0 && b.x >= width && a.y <= 0 && b.y >= height) continue;
    if (a.y < band) covered.push_back(o->name());
  }
  return covered;
}

// The cameras drawn after the screen `member`'s own that draw some of its renderers again
// in their view at another scale: each such camera shows the screen zoomed or shrunk.
inline std::vector<std::string> CamerasRedrawingAtAnotherScale(engine::Object* member) {
  std::vector<std::string> found;
  engine::Camera* own = member ? scene::Scene::GetCamera(member) : nullptr;
  if (!own) return found;
  bool after = false;
  for (const engine::CameraPass& pass : engine::BuildDrawOrder()) {
    if (pass.camera == own) after = true;
    if (!after || pass.camera == own || pass.camera->orthographicSize == own->orthographicSize) continue;
    const engine::Rect view = pass.camera->WorldRect();
    for (const engine::DrawItem& item : pass.items) {
      const engine::Vec3 at = item.renderer->transform().position();
      const bool inView = at.x >= view.x && at.x <= view.x + view.width && at.y >= view.y && at.y <= view.y + view.height;
      if (inView && item.renderer->gameObject()->transform().IsChildOf(&member->transform())) {
        found.push_back(pass.camera->gameObject()->parent() ? pass.camera->gameObject()->parent()->name()
                                                           : pass.camera->gameObject()->name());
        break;
      }
    }
  }
  return found;
}

// A rectangle in world x and y.
struct Box {
  float x0, y0, x1, y1;
  bool Meets(const Box& o) const { return x0 < o.x1 - 1e-3f && o.x0 < x1 - 1e-3f && y0 < o.y1 - 1e-3f && o.y0 < y1 - 1e-3f; }
  // A `size` (local units) centred on the object, as its scale stretches it.
  static Box Of(const engine::Transform& t, engine::Vec2 size) {
    const engine::Vec3 at = t.position(), scale = t.lossyScale();
    const float w = std::abs(size.x * scale.x) / 2, h = std::abs(size.y * scale.y) / 2;
    return {at.x - w, at.y - h, at.x + w, at.y + h};
  }
};

// The step's targets as the overlay masks them: board cells, an item button, the mission.
inline std::vector<Box> TutorialTargets(const TutorialPopupHandler& overlay) {
  std::vector<Box> targets;
  for (const auto* list : {&overlay.tutorialMasks, &overlay.itemMasks})
    for (const auto& mask : *list)
      if (mask) targets.push_back(Box::Of(mask->transform(), {1, 1}));
  return targets;
}

// The overlay's panel and shown buttons that lie over one of the step's targets, by name.
inline std::vector<std::string> TutorialPartsOverTargets(const TutorialPopupHandler& overlay) {
  std::vector<std::pair<std::string, Box>> parts;
  if (overlay.bgRoot) parts.push_back({"panel", Box::Of(overlay.bgRoot->transform(), {8.6f, 2.6f})});
  for (engine::Object* button : {overlay.nextBtn.get(), overlay.skipBtn.get()})
    if (button && button->activeInHierarchy())
      if (const auto* box = button->GetComponent<engine::BoxCollider>())
        parts.push_back({button->name(), Box::Of(button->transform(), {box->size.x, box->size.y})});
  std::vector<std::string> over;
  const std::vector<Box> targets = TutorialTargets(overlay);
  for (const auto& [name, box] : parts)
    if (std::any_of(targets.begin(), targets.end(), [&box](const Box& t) { return box.Meets(t); })) over.push_back(name);
  return over;
}

// Notes every popup that shows on any frame of a run, opened by the director or not.
class PopupWatch : public engine::Component {
 public:
  std::set<std::string>* seen = nullptr;
  // A watch for this run, kept across its scene loads, writing into `into`.
  static void Start(std::set<std::string>* into) {
    engine::Object* o = engine::Object::Create("PopupWatch");
    engine::Object::DontDestroyOnLoad(o);
    o->AddComponent<PopupWatch>()->seen = into;
  }
  void LateUpdate() override {
    engine::Object* root = engine::Object::Find(scene::Scene::kPopupWndName);
    if (!root || !seen) return;
    for (engine::Transform* t : root->transform().children())
      if (t->gameObject()->activeInHierarchy()) seen->insert(t->gameObject()->name());
  }
};

}  // namespace game::test
