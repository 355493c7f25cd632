/*
 * Each test gets its own headless game, started to the title in SetUp and driven by helpers that
 * run frames until a condition holds. A wait that runs out of time gives false or null rather than
 * failing the test, so the caller has to assert on it. Enter comes before ctrl() and
 * TapLargestGroup, which both go through the scene pointer it stores. Open clears the result and
 * the closed flag, the popup's callback fills them, and Closed waits on that flag.
 */
#include "src/game/duelscene/tests/DuelSceneFixture.h"

#include <filesystem>

#include "engine/testing/InputScript.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/game/duelscene/MatchPlayScene.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/shop/ShopPopups.h"
#include "src/scene/LocaleManager.h"

namespace game::test {

// Registered here because GoogleTest constructs the fixture before SetUp, so the scene and popups
// are known when the game starts.
DuelSceneTest::DuelSceneTest() {
  MatchPlayScene::Register();
  shop::ShopPopups::Register();
}

void DuelSceneTest::SetUp() {
  // The seven-day reward already runs and was claimed: the title offers nothing.
  DateTimeCustomExtension::SetDateTime("REWARD_START", foundation::DateTime::Now());
  DateTimeCustomExtension::SetDateTime("REWARD_TIME", foundation::DateTime::Now());
  ASSERT_TRUE(g.StartToTitle());
  ASSERT_FALSE(scene::Scene::IsPopupOpen());
}

void DuelSceneTest::TearDown() {
  // The renderer was built over the app inside g, so it goes first. The flag below is static and
  // would otherwise carry into the next test.
  renderer.reset();
  MatchPlaySceneHandler::isProgressLevel = false;
  // The tutorial table lives for the process: the duel's steps handed out are handed out again.
  TutorialInfo::TutorialInit(TutorialInfo::DailyIndex);
}

MatchPlaySceneHandler* DuelSceneTest::Enter() {
  scene::Scene::ChangeTo(MatchPlaySceneHandler::kSceneName);
  if (!g.t().RunUntil([] { return GameLaunch::IsCurrent(MatchPlaySceneHandler::kSceneName); }, 5)) return nullptr;
  scene_ = scene::Scene::CurrentScene()->GetComponent<MatchPlaySceneHandler>();
  return scene_;
}

// An ended duel also gives true, so a test that needs a live one checks IsEnded afterwards.
bool DuelSceneTest::PlayersTurn(double seconds) {
  return g.t().RunUntil([this] { return !ctrl().touchBlocker || ctrl().IsEnded(); }, seconds);
}

bool DuelSceneTest::TapLargestGroup() {
  const board::BlockList* largest = nullptr;
  // The strict comparison keeps the first of equal groups: of sizes 2, 5 and 5 the second is
  // tapped.
  for (const board::BlockList& group : ctrl().hintBlocksList)
    if (!group.empty() && (!largest || group.size() > largest->size())) largest = &group;
  if (!largest) return false;
  return engine::test::TapWorld(g.t(), largest->front()->transform().position(),
                                scene::Scene::GetCamera(scene_->gameObject()));
}

bool DuelSceneTest::Open(const std::string& name, std::any param) {
  result.reset();
  closed = false;
  if (!scene::Scene::ShowPopup(name, std::move(param), [this](const std::any& r) {
        result = r;
        closed = true;
      }))
    return false;
  return Settled();
}

bool DuelSceneTest::Settled() {
  return g.t().RunUntil([] { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); }, 5);
}

bool DuelSceneTest::Calm() {
  return g.t().RunUntil([] { return !scene::Scene::IsPopupOpen() && !scene::Scene::IsPopupClosing(); }, 10);
}

bool DuelSceneTest::Shown(const std::string& name) {
  return g.t().RunUntil([&name] { return scene::Scene::IsPopupOpen(name); }, 10) && Settled();
}

// Only a popup shown through Open sets the flag; for others the tests wait on IsPopupOpen.
bool DuelSceneTest::Closed() {
  return g.t().RunUntil([this] { return closed && !scene::Scene::IsPopupClosing(); }, 5);
}

std::vector<std::string> DuelSceneTest::StageEvents() {
  std::vector<std::string> out;
  for (const auto& e : analytics::AnalyticsHelper::Recorded()) {
    if (e.name != "level_start" && e.name != "level_end") continue;
    std::string name;
    for (const auto& [key, value] : e.named)
      if (key == "level_name") name = value;
    out.push_back((e.name == "level_start" ? "start:" : "end:") + name);
  }
  return out;
}

void DuelSceneTest::SetLanguage(const char* language) {
  engine::Prefs::SetString("SET_LANGUAGE", language);
  scene::LocaleManager::ChangeLocaleLanguage();
}

bool DuelSceneTest::Picture(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(NINEFOLD_BINARY_DIR) / "screens";
  std::filesystem::create_directories(folder);
  // Made on the first picture and kept for the later ones, so tests without pictures need none.
  if (!renderer) renderer = std::make_unique<engine::HeadlessRenderer>(g.t().app());
  return g.t().app().Screenshot((folder / (name + ".png")).string());
}

}  // namespace game::test
