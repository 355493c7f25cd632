#pragma once
// A small screen tree for director tests: the three roots, members with recording
// handlers, a "cam" camera and a "curtain" collider each, and a transition that records
// its halves. Every handler message, scene and popup event lands in one journal.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/core/TaskRunner.h"
#include "src/scene/GameSceneEvent.h"
#include "src/scene/IAnimationHandler.h"
#include "src/scene/IGameScene.h"
#include "src/scene/IPopupWnd.h"
#include "src/scene/IUIOverlay.h"
#include "src/scene/PopupEvent.h"
#include "src/scene/Scene.h"
#include "src/scene/Transition.h"

namespace scenetest {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  std::vector<std::string> Take() {
    auto out = std::move(lines);
    lines.clear();
    return out;
  }
};

inline int Saves() {
  auto* store = dynamic_cast<engine::MemoryPrefsStore*>(engine::App::Current().Service<engine::PrefsService>().store());
  return store ? store->commits : -1;
}

class Recorder : public engine::Component {
 public:
  Journal* journal = nullptr;
  std::vector<std::any> params;
  void Note(const std::string& what) {
    if (journal) journal->Add(name() + ":" + what);
  }
};

class RecordingScene : public Recorder, public scene::IGameScene {
 public:
  void Awake() override {
    Handle("DoDataExchange", &RecordingScene::DoDataExchange);
    Handle("OnEnterScene", &RecordingScene::OnEnterScene);
    Handle("OnDidEnterScene", &RecordingScene::OnDidEnterScene);
    Handle("OnWillLeaveScene", &RecordingScene::OnWillLeaveScene);
    Handle("OnLeaveScene", &RecordingScene::OnLeaveScene);
    Handle("OnEscape", &RecordingScene::OnEscape);
  }
  void DoDataExchange() override { Note("DoDataExchange"); }
  void OnEnterScene(const std::any& param) override {
    params.push_back(param);
    Note("OnEnterScene s" + std::to_string(Saves()));
  }
  void OnDidEnterScene() { Note("OnDidEnterScene"); }
  void OnWillLeaveScene() { Note("OnWillLeaveScene"); }
  void OnLeaveScene() override { Note("OnLeaveScene"); }
  void OnEscape() { Note("OnEscape"); }
};

class RecordingPopup : public Recorder, public scene::IPopupWnd {
 public:
  void Awake() override {
    Handle("DoDataExchange", &RecordingPopup::DoDataExchange);
    Handle("OnEnterPopup", &RecordingPopup::OnEnterPopup);
    Handle("OnDidEnterPopup", &RecordingPopup::OnDidEnterPopup);
    Handle("OnWillLeavePopup", &RecordingPopup::OnWillLeavePopup);
    Handle("OnLeavePopup", &RecordingPopup::OnLeavePopup);
    Handle("OnEscape", &RecordingPopup::OnEscape);
  }
  void DoDataExchange() override { Note("DoDataExchange"); }
  void OnEnterPopup(const std::any& param) override {
    params.push_back(param);
    Note("OnEnterPopup");
  }
  void OnDidEnterPopup() { Note("OnDidEnterPopup"); }
  void OnWillLeavePopup() { Note("OnWillLeavePopup"); }
  void OnLeavePopup() override { Note("OnLeavePopup"); }
  void OnEscape() { Note("OnEscape"); }
};

class RecordingOverlay : public Recorder, public scene::IUIOverlay {
 public:
  void Awake() override {
    Handle("DoDataExchange", &RecordingOverlay::DoDataExchange);
    Handle("OnEnterUIOveray", &RecordingOverlay::OnEnterUIOveray);
    Handle("OnLeaveUIOveray", &RecordingOverlay::OnLeaveUIOveray);
  }
  void DoDataExchange() override { Note("DoDataExchange"); }
  void OnEnterUIOveray(const std::any& param) override {
    params.push_back(param);
    Note("OnEnterUIOveray");
  }
  void OnLeaveUIOveray() override { Note("OnLeaveUIOveray"); }
};

// Show and hide animations that each last `seconds`.
class TimedAnimation : public engine::Component, public scene::IAnimationHandler {
 public:
  Journal* journal = nullptr;
  double seconds = 0.25;
  engine::Routine CoShowAnimation() override { return Run("show"); }
  engine::Routine CoHideAnimation() override { return Run("hide"); }

 private:
  engine::Routine Run(std::string what) {
    if (journal) journal->Add(name() + ":" + what + " begin");
    co_await engine::WaitSeconds(seconds);
    if (journal) journal->Add(name() + ":" + what + " end");
  }
};

// Each visual half lasts its duration and notes whether the screen was locked.
class RecordingTransition : public scene::Transition, public scene::IInterstitialCondition {
 public:
  RecordingTransition(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}
  std::string Name() const override { return name_; }
  engine::Routine CoTransitionIn(float duration) override { return Half("in", duration); }
  engine::Routine CoTransitionOut(float duration) override { return Half("out", duration); }
  void SetCond(const std::string& sceneName, bool isEnter) override {
    zone = sceneName;
    enter = isEnter;
    needLock = false;
  }
  std::string zone;
  bool enter = false;

 private:
  engine::Routine Half(std::string which, float duration) {
    journal_->Add(name_ + " " + which + (scene::Scene::IsLocked() ? " locked" : " unlocked"));
    if (duration > 0) co_await engine::WaitSeconds(duration);
    journal_->Add(name_ + " " + which + " end");
  }
  std::string name_;
  Journal* journal_;
};

class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using SvcModule::SceneBase::GameSceneEvent;
    using SvcModule::SceneBase::PopupEvent;
    tokens_ = {
        {0, GameSceneEvent::SubscribeOnWillEnter([this] { j.Add("scene:WillEnter s" + std::to_string(Saves())); })},
        {1, GameSceneEvent::SubscribeOnDidEnter([this] { j.Add("scene:DidEnter"); })},
        {2, GameSceneEvent::SubscribeOnWillLeave([this] { j.Add("scene:WillLeave"); })},
        {3, GameSceneEvent::SubscribeOnDidLeave([this] { j.Add("scene:DidLeave"); })},
        {4, PopupEvent::SubscribeOnWillEnter([this] { j.Add("popup:WillEnter"); })},
        {5, PopupEvent::SubscribeOnDidEnter([this] { j.Add("popup:DidEnter"); })},
        {6, PopupEvent::SubscribeOnWillLeave([this] { j.Add("popup:WillLeave"); })},
        {7, PopupEvent::SubscribeOnDidLeave([this] { j.Add("popup:DidLeave"); })},
    };
    sceneRoot = engine::Object::Create(scene::Scene::kGameSceneName);
    popupRoot = engine::Object::Create(scene::Scene::kPopupWndName);
    overlayRoot = engine::Object::Create(scene::Scene::kUIOverlayName);
    for (const char* name : {"A", "B", "C"}) AddMember<RecordingScene>(sceneRoot, name, 0);
    for (const char* name : {"P", "Q", "R", "S"}) AddMember<RecordingPopup>(popupRoot, name, 0);
    AddMember<RecordingOverlay>(overlayRoot, "O", 0);
    scene::Scene::SetTransitionMaker([this](const std::string& name) -> std::shared_ptr<scene::Transition> {
      auto made = std::make_shared<RecordingTransition>(name, &j);
      transitions[name] = made.get();
      return made;
    });
  }

  void TearDown() override {
    using SvcModule::SceneBase::GameSceneEvent;
    using SvcModule::SceneBase::PopupEvent;
    GameSceneEvent::UnsubscribeOnWillEnter(tokens_[0]);
    GameSceneEvent::UnsubscribeOnDidEnter(tokens_[1]);
    GameSceneEvent::UnsubscribeOnWillLeave(tokens_[2]);
    GameSceneEvent::UnsubscribeOnDidLeave(tokens_[3]);
    PopupEvent::UnsubscribeOnWillEnter(tokens_[4]);
    PopupEvent::UnsubscribeOnDidEnter(tokens_[5]);
    PopupEvent::UnsubscribeOnWillLeave(tokens_[6]);
    PopupEvent::UnsubscribeOnDidLeave(tokens_[7]);
  }

  template <class H>
  H* AddMember(engine::Object* root, const std::string& name, float depth) {
    auto* member = engine::Object::Create(name, root);
    auto* handler = member->AddComponent<H>();
    handler->journal = &j;
    auto* cam = engine::Object::Create("cam", member)->AddComponent<engine::Camera>();
    cam->depth = depth;
    engine::Object::Create("curtain", member)->AddComponent<engine::BoxCollider>();
    members[name] = member;
    return handler;
  }

  TimedAnimation* Animate(const std::string& member, double seconds) {
    auto* anim = members.at(member)->AddComponent<TimedAnimation>();
    anim->journal = &j;
    anim->seconds = seconds;
    return anim;
  }

  engine::Camera* Cam(const std::string& member) { return scene::Scene::GetCamera(members.at(member)); }
  bool CurtainOn(const std::string& member) {
    return members.at(member)->transform().Find("curtain")->gameObject()->activeSelf();
  }
  template <class H>
  H* Handler(const std::string& member) {
    return members.at(member)->GetComponent<H>();
  }

  // Enters `name` as the first scene with no time spent on the change.
  void EnterFirst(const std::string& name) {
    scene::Scene::SetSceneChangeTime(0);
    scene::Scene::ChangeTo(name);
    t.RunFrames(2);
    j.Take();
  }

  // A new App may sit at the address of the last one, so the shared runner is dropped
  // first rather than taken for this App's.
  bool freshRunner_ = (foundation::TaskRunner::Destroy(), true);
  engine::test::TestApp t;
  Journal j;
  engine::Object* sceneRoot = nullptr;
  engine::Object* popupRoot = nullptr;
  engine::Object* overlayRoot = nullptr;
  std::map<std::string, engine::Object*> members;
  std::map<std::string, RecordingTransition*> transitions;

 private:
  std::map<int, int> tokens_;
};

}  // namespace scenetest
