#include "sdk/ads/FullScreenCard.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "sdk/common/StandInText.h"
#include "sdk/common/StandInView.h"
#include "engine/render/TextMesh.h"

namespace sdk::ads {
namespace {

constexpr float kFarX = 120000;
constexpr float kCloseX = 3.3f, kCloseY = 6.6f;

class CardView : public engine::Component {
 public:
  const void* owner = nullptr;
  bool rewarded = false;
  double endsAt = 0;
  std::function<void()> onCountdownEnd, onClose;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::TextMesh> countdown;

  void Update() override {
    const double left = endsAt - engine::App::Current().RealtimeSinceStartup();
    if (countdown) {
      if (left > 0) {
        const int seconds = static_cast<int>(std::ceil(left));
        const std::string n = std::to_string(seconds);
        countdown->text = rewarded ? StandInText::Get("m_ad_reward_in", "Reward in {0} s", {n})
                                   : StandInText::Get("m_ad_ends_in", "Ad ends in {0} s", {n});
      } else {
        countdown->text = rewarded ? StandInText::Get("m_ad_reward_earned", "Reward earned - you may close the ad")
                                   : StandInText::Get("m_ad_may_close", "You may close the ad");
      }
    }
    if (left <= 0 && onCountdownEnd) std::exchange(onCountdownEnd, nullptr)();
  }

  void Close(bool notify) {
    auto close = std::exchange(onClose, nullptr);
    onCountdownEnd = nullptr;
    engine::Object::Destroy(gameObject());
    if (notify && close) close();
  }
};

engine::Ref<CardView>& Current() {
  static engine::Ref<CardView> view;
  return view;
}

using view::Quad;
using view::Text;

}  // namespace

void FullScreenCard::Show(const void* owner, bool rewarded, double countdown, std::function<void()> onCountdownEnd,
                          std::function<void()> onClose) {
  if (CardView* old = Current().get()) old->Close(true);
  if (!engine::App::TryCurrent()) return;
  const sdk::view::Overlay overlay = sdk::view::MakeOverlay(kObjectName, kFarX, 1100);
  engine::Object* root = overlay.root;
  auto* view = root->AddComponent<CardView>();
  view->owner = owner;
  view->rewarded = rewarded;
  view->endsAt = engine::App::Current().RealtimeSinceStartup() + countdown;
  view->onCountdownEnd = std::move(onCountdownEnd);
  view->onClose = std::move(onClose);
  view->cam = overlay.camera;

  // A full-screen ad covers everything and takes every tap that misses its close button.
  sdk::view::Curtain(root, "Backdrop", {0.08f, 0.09f, 0.14f, 1});
  const engine::Color accent = rewarded ? engine::Color{0.98f, 0.72f, 0.2f, 1} : engine::Color{0.36f, 0.62f, 0.98f, 1};
  engine::Object* panel = Quad(root, "Panel", {0, 0, 0}, {8.4f, 11}, {0.97f, 0.97f, 1, 1});
  Quad(panel, "Header", {0, 4.6f, -0.1f}, {8.4f, 1.8f}, accent);
  StandInText::Style(Text(panel,
                          rewarded ? StandInText::Get("m_ad_rewarded", "Rewarded video")
                                   : StandInText::Get("m_ad_interstitial", "Advertisement"),
                          {0, 4.6f, -0.2f}, 0.7f, true, engine::Color::white()));
  StandInText::Style(Text(panel, StandInText::Get("m_ad_mark", "Ad"), {0, 1.4f, -0.2f}, 2.2f, true, accent));
  engine::TextMesh* note = Text(panel, StandInText::Get("m_ad_note", "A stand-in for the ad network: no real ad is shown."),
                                {0, -1.2f, -0.2f}, 0.36f, false, {0.23f, 0.17f, 0.31f, 1});
  note->wrapWidth = 7.4f;
  StandInText::Style(note);
  engine::TextMesh* count = Text(panel, "", {0, -3.2f, -0.2f}, 0.5f, true, {0.23f, 0.17f, 0.31f, 1});
  StandInText::Style(count);
  view->countdown = engine::Ref<engine::TextMesh>(count);

  engine::Object* close = Quad(root, "Close", {kCloseX, kCloseY, -0.3f}, {1.2f, 1.2f}, {0.2f, 0.2f, 0.25f, 1});
  Text(close, "X", {0, 0, -0.1f}, 0.6f, true, engine::Color::white());
  close->AddComponent<engine::BoxCollider>()->size = {1.2f, 1.2f, 0.2f};
  engine::Ref<CardView> ref(view);
  close->AddComponent<engine::UIItem>()->OnClick.Add([ref] {
    if (CardView* v = ref.get()) v->Close(true);
  });
  Current() = ref;
  view->Update();
}

void FullScreenCard::Dismiss(const void* owner) {
  CardView* v = Current().get();
  if (v && v->owner == owner) v->Close(false);
}

bool FullScreenCard::IsShown() { return Current().get() != nullptr && Current()->onClose != nullptr; }

void FullScreenCard::Close() {
  if (CardView* v = Current().get()) v->Close(true);
}

std::string FullScreenCard::CountdownText() {
  CardView* v = Current().get();
  return v && v->countdown ? v->countdown->text : std::string();
}

engine::Camera* FullScreenCard::camera() {
  CardView* v = Current().get();
  return v ? v->cam.get() : nullptr;
}

engine::Vec3 FullScreenCard::CloseButtonPoint() { return {kFarX + kCloseX, kCloseY, -0.3f}; }

}  // namespace sdk::ads
