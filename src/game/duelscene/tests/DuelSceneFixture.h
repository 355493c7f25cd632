#pragma once
// The game started headless with the duel's screen and popups (and the shop's, for the
// item store), on the title: entering "MatchPlayScene" as the level map will, opening the
// duel's popups as their openers do, playing the player's side of a duel by taps through
// the screen, and what the stage events and uploads were.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "src/game/duelscene/MatchPlaySceneHandler.h"
#include "src/game/scenes/tests/GameLaunch.h"

namespace game::test {

class DuelSceneTest : public ::testing::Test {
 public:
  DuelSceneTest();
  void SetUp() override;
  void TearDown() override;

  // Into the duel screen; null when it did not become current.
  MatchPlaySceneHandler* Enter();
  MatchPuzzleCtrl& ctrl() { return *scene_->puzzleCtrl; }
  // Until the player may move or the duel has ended.
  bool PlayersTurn(double seconds = 20);
  // Taps the player's largest group through the screen; false when there is none.
  bool TapLargestGroup();
  // Opens `name` with `param`; the result lands in `result`.
  bool Open(const std::string& name, std::any param = {});
  bool Settled();
  // Until no popup stands (the opening ribbon has gone, say).
  bool Calm();
  // Until `name` is open and has finished showing.
  bool Shown(const std::string& name);
  bool Closed();
  template <class H>
  H* Popup(const char* name) {
    engine::Object* root = engine::Object::Find(scene::Scene::kPopupWndName);
    engine::Transform* t = root ? root->transform().Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<H>() : nullptr;
  }
  // The stage events' names in order, as "start:<name>" and "end:<name>".
  static std::vector<std::string> StageEvents();
  static void SetLanguage(const char* language);
  bool Picture(const std::string& name);

  GameLaunch g;
  std::unique_ptr<engine::HeadlessRenderer> renderer;
  MatchPlaySceneHandler* scene_ = nullptr;
  std::optional<std::any> result;
  bool closed = false;
};

}  // namespace game::test
