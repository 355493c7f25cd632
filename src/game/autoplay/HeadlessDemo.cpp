#include "src/game/autoplay/HeadlessDemo.h"

#include <filesystem>
#include <system_error>

#include "engine/backend/ContactSheet.h"
#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "src/foundation/core/Debugger.h"
#include "src/game/scenes/MainSceneHandler.h"
#include "src/platform/consent/ConsentKR.h"
#include "src/platform/consent/ConsentWorld.h"
#include "src/scene/Scene.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

namespace {
constexpr double kOpening = 0.6;  // seconds for the level's blocks to settle before its first picture
constexpr int kTitleSettle = 30;  // frames the title shows before its picture and the tap

template <class W>
W* OpenWindow() {
  for (engine::Object* root : engine::App::Current().world().roots())
    if (W* w = root ? root->GetComponentInChildren<W>() : nullptr) return w;
  return nullptr;
}

void TapOn(engine::Component* c) {
  auto* rect = c ? engine::ui::RectTransform::Of(c->gameObject()) : nullptr;
  if (!rect) return;
  engine::Vec3 corners[4];
  rect->GetWorldCorners(corners);
  const engine::Vec2 at = engine::ui::RectTransformUtility::WorldToScreenPoint(
      engine::ui::RectTransformUtility::ResolveCamera(rect, nullptr), (corners[0] + corners[2]) * 0.5f);
  auto& input = engine::App::Current().Service<engine::InputService>();
  input.FeedPointer(at, true);
  input.FeedPointer(at, false);
}

// A tap on `target` as the camera of `screen` shows it.
bool TapThrough(engine::Object* target, engine::Object* screen) {
  engine::Camera* cam = screen ? scene::Scene::GetCamera(screen) : nullptr;
  if (!target || !cam) return false;
  const engine::Vec3 at = cam->WorldToScreenPoint(target->transform().position());
  auto& input = engine::App::Current().Service<engine::InputService>();
  input.FeedPointer({at.x, at.y}, true);
  input.FeedPointer({at.x, at.y}, false);
  return true;
}

// The button a player answers the popup on top with: the free reward taken, else closed.
engine::Object* AnswerButton(engine::Object* popup) {
  for (const char* path : {"Claim", "CloseButton", "body/BtnClose", "BtnClose"})
    if (engine::Transform* button = popup ? popup->transform().Find(path) : nullptr)
      if (button->gameObject()->activeInHierarchy()) return button->gameObject();
  return nullptr;
}

// The next tap a player makes on an open terms window: every required box, then start.
engine::Component* NextConsentTap() {
  if (auto* world = OpenWindow<platform::ConsentWorld>()) {
    if (world->termsOfServiceToggle && !world->termsOfServiceToggle->isOn()) return world->termsOfServiceToggle.get();
    return world->startButtonImage.get();
  }
  if (auto* korean = OpenWindow<platform::ConsentKR>()) {
    for (auto* toggle : {korean->tosToggle.get(), korean->privacyPolicyToggle.get()})
      if (toggle && !toggle->isOn()) return toggle;
    return korean->startBtnImage.get();
  }
  return nullptr;
}
}  // namespace

bool HeadlessDemo::TapThroughConsent() {
  engine::Component* next = NextConsentTap();
  if (!next) return false;
  if (consentWait_ > 0) {
    --consentWait_;
  } else {
    TapOn(next);
    consentWait_ = 2;  // the press and the release each take a frame
  }
  return true;
}

HeadlessDemo* HeadlessDemo::Start(const std::string& folder) {
  engine::Object* o = engine::Object::Create("HeadlessDemo");
  engine::Object::DontDestroyOnLoad(o);
  auto* demo = o->AddComponent<HeadlessDemo>();
  demo->folder = folder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Debugger::LogError("HeadlessDemo: cannot make the folder " + folder + ": " + ec.message());
  return demo;
}

bool HeadlessDemo::Picture(const char* name) {
  const std::string path = (std::filesystem::path(folder) / name).string();
  const bool ok = engine::App::Current().Screenshot(path);
  pictures_ += ok;
  if (!ok) Debugger::LogError("HeadlessDemo: the picture " + path + " could not be written");
  return ok;
}

void HeadlessDemo::Finish(bool ended) {
  if (!ended) Debugger::LogError("HeadlessDemo: level 1 did not end within " + std::to_string(giveUpAfter) + " seconds");
  Picture(kEnd);
  if (AutoPlayer* p = player_.get()) p->SetEnabled(false);
  const std::filesystem::path dir(folder);
  std::vector<std::pair<std::string, engine::Image>> moments;
  for (auto [caption, name] : {std::pair{"Title", kTitle}, std::pair{"Start", kStart}, std::pair{"Mid-turn", kTurn},
                               std::pair{"End", kEnd}}) {
    std::error_code ec;
    if (std::filesystem::exists(dir / name, ec)) moments.emplace_back(caption, engine::LoadPng((dir / name).string()));
  }
  const engine::Image sheet = engine::MakeContactSheet(moments);
  const bool sheetOk = !sheet.empty() && engine::SavePng(sheet, (dir / kSheet).string());
  PlaySceneHandler* play = play_.get();
  std::string result = "did not end";
  if (play && play->clearResult)
    result = "won with " + std::to_string(play->clearResult->star) + (play->clearResult->star == 1 ? " star" : " stars");
  else if (play && play->failResult)
    result = "lost";
  engine::Console::Log("HeadlessDemo: level 1 " + result + " after " + std::to_string(player_ ? player_->taps() : 0) +
                       " taps by the scripted player; " + std::to_string(pictures_) + " pictures in " + folder +
                       (sheetOk ? std::string(", all on ") + kSheet : std::string(", no contact sheet")));
  step_ = Step::Done;
  engine::App::Current().Quit();
}

void HeadlessDemo::PassTitle() {
  engine::Object* current = scene::Scene::CurrentScene();
  if (!current || current->name() != MainSceneHandler::kName || scene::Scene::IsSceneChanging()) {
    titleFrames_ = 0;
    return;
  }
  if (++titleFrames_ < kTitleSettle) return;
  // A popup over the title (the update suggestion) is answered before play.
  if (scene::Scene::IsPopupOpen()) {
    if (scene::Scene::IsPopupShowing() || scene::Scene::IsPopupClosing()) return;
    engine::Object* popup = scene::Scene::CurrentPopup();
    titleFrames_ = 0;
    if (!popup || TapThrough(AnswerButton(popup), popup)) return;
    // A popup without such a button is put aside, so that the demo still reaches play.
    Debugger::LogWarning("HeadlessDemo: the popup " + popup->name() + " on the title has no button to answer it");
    scene::Scene::ClosePopup(popup->name(), std::any());
    return;
  }
  if (!titleTaken_) {
    Picture(kTitle);
    titleTaken_ = true;
  }
  auto* title = current->GetComponent<MainSceneHandler>();
  TapThrough(title && title->playButton ? title->playButton->gameObject() : nullptr, current);
  titleFrames_ = 0;  // tapped again only if the screen stays
}

void HeadlessDemo::Update() {
  const double now = engine::Time::time();
  PlaySceneHandler* play = play_.get();
  board::PuzzleCtrl* ctrl = play ? play->puzzleCtrl.get() : nullptr;
  switch (step_) {
    case Step::FindScene:
      // A first run asks for the terms before the title: the player accepts them.
      if (TapThroughConsent()) break;
      PassTitle();
      if (engine::Object* scene = scene::Scene::CurrentScene(); scene && scene->name() == PlaySceneHandler::kSceneName)
        play_ = scene->GetComponent<PlaySceneHandler>();
      if (play_ && play_->puzzleCtrl) {
        step_ = Step::Opening;
        since_ = now;
      }
      break;
    case Step::Opening:
      if (!ctrl || ctrl->touchBlocker || scene::Scene::IsSceneChanging() || now - since_ < kOpening) break;
      Picture(kStart);
      player_ = play_->gameObject()->AddComponent<AutoPlayer>();
      player_->play = play_;
      step_ = Step::Playing;
      since_ = now;
      break;
    case Step::Playing:
      if (!play || !ctrl) break;
      if (play->clearResult || play->failResult) {
        step_ = Step::Ending;
        since_ = now;
        break;
      }
      if (!turnTaken_ && player_ && player_->taps() >= turnPictureTap) {
        if (turnFrame_ < 0) turnFrame_ = engine::Time::frameCount();
        if (engine::Time::frameCount() - turnFrame_ >= turnPictureFrames) {
          Picture(kTurn);
          turnTaken_ = true;
        }
      }
      if (now - since_ > giveUpAfter) Finish(false);
      break;
    case Step::Ending:
      if (now - since_ >= endPictureDelay) Finish(true);
      break;
    case Step::Done:
      break;
  }
}

}  // namespace game
