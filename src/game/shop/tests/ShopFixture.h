#pragma once
// The game started headless with the shop's popups, on the title screen, for the shop and
// reward popups' tests: opening a popup as its opener does, tapping its buttons through
// its camera, the store stand-in's sheet, and what the analytics pipeline and the purchase
// records took.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "sdk/purchasing/PurchasingStore.h"
#include "sdk/purchasing/StoreSheet.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/game/shop/ShopPopups.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game::shop::test {

// Notes the messages a scene handler receives by name.
class MessageCounter : public engine::Component {
 public:
  int banners = 0;
  void Awake() override {
    HandleWith("CheckBundleBanners", [this](const std::any&) -> std::any {
      ++banners;
      return {};
    });
  }
};

class ShopTest : public ::testing::Test {
 protected:
  explicit ShopTest(std::shared_ptr<engine::PrefsStore> store = std::make_shared<engine::MemoryPrefsStore>())
      : g(std::move(store)) {
    ShopPopups::Register();
  }

  void SetUp() override {
    // The seven-day reward already runs and was claimed: nothing is offered for the day.
    DateTimeCustomExtension::SetDateTime("REWARD_START", foundation::DateTime::Now());
    DateTimeCustomExtension::SetDateTime("REWARD_TIME", foundation::DateTime::Now());
    ASSERT_TRUE(g.StartToTitle());
    ASSERT_FALSE(scene::Scene::IsPopupOpen());
  }

  static sdk::purchasing::PurchasingStore& Shop() { return sdk::purchasing::PurchasingStore::Shared(); }

  // Shows the popup as its opener does and runs until it has entered; its result lands in `result`.
  void Open(const std::string& name, std::any param = {}) {
    closed = false;
    result.reset();
    ASSERT_TRUE(scene::Scene::ShowPopup(name, std::move(param), [this](const std::any& r) {
      closed = true;
      result = r;
    }));
    ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupShowing(); }, 5));
    g.t().RunFrames(2);
  }
  bool RunUntilClosed(double seconds = 5) {
    return g.t().RunUntil([this] { return closed && !scene::Scene::IsPopupClosing(); }, seconds);
  }

  static engine::Object* Popup(const std::string& name) { return scene::Scene::popupCache().at(name).get(); }
  template <class H>
  static H* Handler(const std::string& name) {
    return Popup(name)->GetComponent<H>();
  }
  // Taps the object at `path` under the popup through the popup's camera.
  void Tap(const std::string& popup, const std::string& path) {
    engine::Object* root = Popup(popup);
    engine::Transform* target = root->transform().Find(path);
    ASSERT_NE(target, nullptr) << path;
    ASSERT_TRUE(engine::test::TapWorld(g.t(), target->position(), scene::Scene::GetCamera(root)));
    g.t().RunFrames(2);
  }
  // Answers the stand-in's sheet as the player would; false when it did not come up.
  bool AnswerSheet(bool buy) {
    if (!g.t().RunUntil([] { return sdk::purchasing::StoreSheet::IsShown(); }, 5)) return false;
    g.t().RunFrames(2);
    engine::test::TapWorld(g.t(), sdk::purchasing::StoreSheet::ButtonPoint(buy), sdk::purchasing::StoreSheet::camera());
    return g.t().RunUntil([] { return !scene::Scene::IsLocked() && !sdk::purchasing::StoreSheet::IsShown(); }, 10);
  }
  // Runs until the director's purchase road has ended.
  void Settle() {
    g.t().RunUntil([] { return !scene::Scene::IsLocked(); }, 10);
    g.t().RunFrames(3);
  }

  // Every event of that name, its positional values joined by "|".
  static std::vector<std::string> Events(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : analytics::AnalyticsHelper::Recorded()) {
      if (e.name != name) continue;
      std::string line;
      for (size_t i = 0; i < e.values.size(); ++i) line += (i ? "|" : "") + e.values[i];
      out.push_back(line);
    }
    return out;
  }
  static void ClearLevel(int number) {
    auto data = Root::Data();
    (*data->levelData)[static_cast<size_t>(number - 1)]->record().isClear = true;
  }
  // Exactly `count` of the wallet item `id`.
  static void Have(const std::string& id, int count) {
    const int now = store::Wallet::GetItemCount(id);
    if (count > now) store::Wallet::Gain(id, count - now);
    if (count < now) store::Wallet::Use(id, now - count);
  }
  static void SetCoins(int coins) { Have("jewelcoin", coins); }

  game::test::GameLaunch g;
  bool closed = false;
  std::optional<std::any> result;
};

}  // namespace game::shop::test
