// The coin shop: its two pages for each kind of player and day, its balance, and buying
// a bundle or a coin pack through the store stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/backend/HeadlessRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "sdk/purchasing/StoreSheet.h"
#include "engine/render/GlyphQuery.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/pool/TLPool.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/shop/StorePopupHandler.h"
#include "src/game/shop/tests/ShopFixture.h"
#include "src/scene/DirectorFonts.h"
#include "src/scene/IndicatorWithMessage.h"
#include "src/scene/Scene.h"
#include "src/store/Cofferton.h"

namespace game::shop::test {
namespace {

using sdk::purchasing::PurchaseAnswer;

TEST(StorePageTest, PageOneForEachPlayerAndDay) {
  struct Case {
    bool eligible, weekend, payer, android;
    StorePopupHandler::Page1 want;
  };
  const Case cases[] = {
      {true, true, false, false, {"beginnersbundle", "weekendbundle", "coin35", "coin200"}},
      {true, false, false, false, {"beginnersbundle", "amethystbundle", "coin35", "coin200"}},
      {true, false, true, false, {"beginnersbundle", "emeraldbundle", "coin200", "coin420"}},
      {false, true, false, false, {"weekendbundle", "amethystbundle", "coin35", "coin200"}},
      {false, true, true, true, {"weekendbundle", "emeraldbundle", "coin35", "coin200"}},
      {false, false, false, true, {"amethystbundle", "emeraldbundle", "coin35", "coin200"}},
      {false, false, true, true, {"emeraldbundle", "amethystbundle", "coin35", "coin200"}},
      {false, false, false, false, {"amethystbundle", "emeraldbundle", "coin35", "coin200"}},
      {false, false, true, false, {"emeraldbundle", "sapphirebundle", "coin200", "coin420"}},
  };
  for (const auto& c : cases) {
    const auto got = StorePopupHandler::ArrangePage1(c.eligible, c.weekend, c.payer, c.android);
    EXPECT_EQ(std::vector<std::string>({got.upper, got.lower, got.coinUpper, got.coinLower}),
              std::vector<std::string>({c.want.upper, c.want.lower, c.want.coinUpper, c.want.coinLower}))
        << "eligible " << c.eligible << " weekend " << c.weekend << " payer " << c.payer << " android " << c.android;
  }
}

TEST(StorePageTest, PageTwoListsPayersDiamondFirst) {
  const auto& ids = StorePopupHandler::bundleList;
  auto names = [&](const std::vector<int>& indexes) {
    std::vector<std::string> out;
    for (int i : indexes) out.push_back(ids[static_cast<size_t>(i)]);
    return out;
  };
  EXPECT_EQ(names(StorePopupHandler::ArrangePage2(true, true, true)),
            (std::vector<std::string>{"beginnersbundle", "weekendbundle", "diamondbundle", "sapphirebundle", "emeraldbundle",
                                      "rubybundle", "crystalbundle", "amethystbundle"}));
  EXPECT_EQ(names(StorePopupHandler::ArrangePage2(false, false, false)),
            (std::vector<std::string>{"amethystbundle", "crystalbundle", "rubybundle", "emeraldbundle", "sapphirebundle",
                                      "diamondbundle"}));
}

TEST(StorePageTest, TheBalanceGroupsThousands) {
  EXPECT_EQ(PopupParts::Grouped(0), "0");
  EXPECT_EQ(PopupParts::Grouped(999), "999");
  EXPECT_EQ(PopupParts::Grouped(12345), "12,345");
  EXPECT_EQ(PopupParts::Grouped(1234567), "1,234,567");
}

TEST(StorePriceTextTest, KeepsWhatTheFontDrawsAndWritesWonAndYenInTheOtherFont) {
  engine::test::TestApp t;
  scene::DirectorFonts fonts;
  auto look = [](const char* name) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    return m;
  };
  fonts.en = std::make_shared<engine::FontAsset>(engine::FontAsset{"en", "Sans Bold"});
  fonts.other = std::make_shared<engine::FontAsset>(engine::FontAsset{"other", "Sans CJK Bold"});
  fonts.en_outline = look("en_outline");
  fonts.other_outline = look("other_outline");
  scene::DirectorFonts::Bind([&fonts] { return &fonts; });
  // The Latin font has no won, yen or euro sign; the other font draws them.
  const int owner = 0;
  engine::SetGlyphQuery([](const std::string& font, char32_t c) {
    return c >= 0x20 && (font != "Sans Bold" || (c != U'\u20A9' && c != U'\u00A5' && c != U'\u20AC'));
  }, &owner);
  const struct {
    const char* text;
    const char* font;  // the font the label starts in
    const char* want;
    const char* look;
  } cases[] = {
      {"KRW 1,200", "Sans Bold", "1,200원", "other_outline"},
      {"KRW \u20A91,200", "Sans Bold", "1,200원", "other_outline"},
      {"KRW \u20A91,200", "Sans CJK Bold", "\u20A91,200원", "other_outline"},
      {"JPY \u00A5120", "Sans Bold", "120円", "other_outline"},
      {"JPY  120 ", "Sans Bold", "120円", "other_outline"},
      {"$0.99", "Sans Bold", "$0.99", "en_outline"},
      {"0,99 \u20AC", "Sans Bold", "0,99 ", "en_outline"},
      {"US$\x01 0.99", "Sans Bold", "US$ 0.99", "en_outline"},
      {"KRW1,200", "Sans Bold", "KRW1,200", "en_outline"},
      {"", "Sans Bold", "", "en_outline"},
  };
  for (const auto& c : cases) {
    auto* label = engine::Object::Create("price")->AddComponent<engine::TextMesh>();
    label->font = c.font;
    EXPECT_EQ(StorePopupHandler::GetRevisionText(c.text, label), c.want) << c.text;
    EXPECT_EQ(label->sharedMaterial() ? label->sharedMaterial()->name : "(none)", c.look) << c.text;
    EXPECT_EQ(label->fontAsset()->name, std::string(c.look) == "en_outline" ? "en" : "other") << c.text;
  }
  engine::ClearGlyphQuery(&owner);
  EXPECT_EQ(StorePopupHandler::GetRevisionText("KRW 900", nullptr), "KRW 900") << "no label: the text as it was";
}

class StorePopupTest : public ShopTest {
 protected:
  StorePopupHandler* Store() { return Handler<StorePopupHandler>(StorePopupHandler::kName); }
  // The tiles shown on the current page, top first.
  std::vector<std::string> Shown() {
    std::vector<std::pair<float, std::string>> tiles;
    for (auto& b : Store()->bundles)
      if (b->gameObject()->activeInHierarchy()) tiles.push_back({-b->transform().position().y, b->gameObject()->name()});
    for (auto& c : Store()->coins)
      if (c->gameObject()->activeInHierarchy()) tiles.push_back({-c->transform().position().y, c->gameObject()->name()});
    std::sort(tiles.begin(), tiles.end());
    std::vector<std::string> out;
    for (auto& [y, name] : tiles) out.push_back(name);
    return out;
  }
  bool Weekday() { return !CustomCalendar::IsWeekend(); }
};

TEST_F(StorePopupTest, TheStoreOpensWithTheBalance) {
  SetCoins(12345);
  Open(StorePopupHandler::kName);
  EXPECT_EQ(Store()->coincount->text, "12,345");
  SetCoins(0);
  EXPECT_EQ(Store()->coincount->text, "0") << "rewritten as the wallet changes";
  ASSERT_TRUE(Weekday()) << "the fake clock starts on a Friday";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"amethystbundle", "emeraldbundle", "coin35", "coin200"}));
  EXPECT_TRUE(Store()->restoreObjs[0]->activeSelf());
  EXPECT_TRUE(Store()->moreOffers->activeSelf());
  Tap(StorePopupHandler::kName, "MoreOffers");
  EXPECT_EQ(Store()->currentPage, 2);
  EXPECT_FALSE(Store()->restoreObjs[0]->activeSelf()) << "the restore button is on page 1 only";
  EXPECT_FALSE(Store()->moreOffers->activeSelf());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"amethystbundle", "crystalbundle", "rubybundle", "emeraldbundle",
                                               "sapphirebundle", "diamondbundle", "coin35", "coin200", "coin420", "coin870",
                                               "coin1800", "coin3800"}));
  EXPECT_FLOAT_EQ(Store()->contentLength, 31) << "six bundles on a weekday, the beginners bundle not offered";
  g.t().RunFor(1.1);  // the director takes one back press a second
  engine::test::PressKey(g.t(), engine::Key::Escape);
  EXPECT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5)) << "the back key closes it";
}

TEST_F(StorePopupTest, TheBeginnersBundleNeedsLevelTwelveAndLeavesOnceBought) {
  engine::Prefs::SetInt("BEGINNERS_ALREADY_BUY", 0);
  Open(StorePopupHandler::kName);
  EXPECT_EQ(Shown()[0], "amethystbundle") << "level 12 not cleared: not offered";
  Store()->SetPage(2);
  EXPECT_EQ(Shown()[0], "amethystbundle");
  Store()->SetPage(1);

  ClearLevel(12);
  Store()->Refresh();
  ASSERT_EQ(Shown()[0], "beginnersbundle");
  auto* scene = scene::Scene::CurrentScene()->AddComponent<MessageCounter>();
  LevelSceneHandler::LastLevel = 7;
  const int coins = store::Wallet::GetItemCount("jewelcoin");
  Tap(StorePopupHandler::kName, "Page1/beginnersbundle/Buy");
  ASSERT_TRUE(AnswerSheet(true)) << "the stand-in's sheet asks, the player buys";
  Settle();
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), coins + 100) << "paid by the director";
  EXPECT_EQ(engine::Prefs::GetInt("BEGINNERS_ALREADY_BUY"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("beginnersbundle"), 1);
  EXPECT_EQ(Events("iap_reinforcement"), std::vector<std::string>{"store_popup|beginnersbundle|7|1|buy"});
  EXPECT_EQ(scene->banners, 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"emeraldbundle", "sapphirebundle", "coin200", "coin420"}))
      << "page 1 arranged again without the bundle, for a payer now";
  EXPECT_EQ(g.iapLines().lines, std::vector<std::string>{"shop beginnersbundle"});
  EXPECT_FALSE(g.t().log().Contains("purchase error"));
  LevelSceneHandler::LastLevel = 1;
}

TEST_F(StorePopupTest, ACancelSendsCloseAndNothingElse) {
  Open(StorePopupHandler::kName);
  auto* scene = scene::Scene::CurrentScene()->AddComponent<MessageCounter>();
  Tap(StorePopupHandler::kName, "Page1/amethystbundle/Buy");
  ASSERT_TRUE(AnswerSheet(false));
  Settle();
  EXPECT_EQ(Events("iap_reinforcement"), std::vector<std::string>{"store_popup|amethystbundle|||close"});
  EXPECT_FALSE(engine::Prefs::HasKey("amethystbundle"));
  EXPECT_EQ(scene->banners, 0);
  EXPECT_TRUE(scene::Scene::IsPopupOpen(StorePopupHandler::kName));
}

TEST_F(StorePopupTest, AProductBoughtThreeTimesCarriesThree) {
  Open(StorePopupHandler::kName);
  for (int i = 0; i < 3; ++i) {
    Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
    Tap(StorePopupHandler::kName, "Page1/emeraldbundle/Buy");
    Settle();
  }
  EXPECT_EQ(engine::Prefs::GetInt("emeraldbundle"), 3);
  const auto events = Events("iap_reinforcement");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2], "store_popup|emeraldbundle|1|3|buy");
}

TEST_F(StorePopupTest, ACoinPackChecksItsCoinsArrived) {
  Open(StorePopupHandler::kName);
  const int coins = store::Wallet::GetItemCount("jewelcoin");
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Tap(StorePopupHandler::kName, "Page1/coin200/Buy");
  Settle();
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), coins + 200);
  EXPECT_EQ(Store()->coincount->text, PopupParts::Grouped(coins + 200));
  EXPECT_EQ(Events("Buy_Coin"), std::vector<std::string>{"coin200|"});
  EXPECT_FALSE(g.t().log().Contains("purchase error"));
  EXPECT_TRUE(Events("iap_reinforcement").empty()) << "coin packs send no bundle event";
}

// The desktop store's sheet names what is bought by its title, at the store's price for
// it, and the screen lock the purchase holds draws nothing over the sheet.
TEST_F(StorePopupTest, TheStoresSheetNamesTheProductAtItsPriceAndTheLockLeavesItClear) {
  Open(StorePopupHandler::kName);
  Tap(StorePopupHandler::kName, "Page1/coin200/Buy");
  ASSERT_TRUE(g.t().RunUntil([] { return sdk::purchasing::StoreSheet::IsShown(); }, 5));
  g.t().RunFrames(2);
  ASSERT_TRUE(scene::Scene::IsLocked()) << "the purchase holds the lock";
  engine::Object* sheet = engine::Object::Find(sdk::purchasing::StoreSheet::kObjectName);
  ASSERT_TRUE(sheet);
  std::set<std::string> texts;
  for (const engine::TextMesh* t : sheet->GetComponentsInChildren<engine::TextMesh>(false)) texts.insert(t->text);
  EXPECT_TRUE(texts.count("200 Coins")) << "its title";
  EXPECT_TRUE(texts.count("$4.99")) << "its own price";
  EXPECT_FALSE(texts.count("coin200")) << "not its id";

  // The same frame with the lock's indicator hidden differs nowhere on the sheet's panel.
  const std::filesystem::path folder = std::filesystem::path(NINEFOLD_BINARY_DIR) / "screens";
  // The painter's first draws make and keep what it draws (sprites and texts at their sizes):
  // draw twice first, so that the two pictures compared differ only by the lock.
  ASSERT_TRUE(g.Picture("store-sheet-locked"));
  ASSERT_TRUE(g.Picture("store-sheet-locked"));
  ASSERT_TRUE(g.Picture("store-sheet-locked"));
  scene::IndicatorWithMessage* indicator = scene::IndicatorWithMessage::instance();
  engine::Object* lock = indicator ? indicator->gameObject() : nullptr;
  ASSERT_TRUE(lock && lock->activeInHierarchy());
  lock->SetActive(false);
  ASSERT_TRUE(g.Picture("store-sheet-without-lock"));
  lock->SetActive(true);
  const engine::Image locked = engine::LoadPng((folder / "store-sheet-locked.png").string());
  const engine::Image bare = engine::LoadPng((folder / "store-sheet-without-lock.png").string());
  ASSERT_FALSE(locked.empty());
  ASSERT_EQ(locked.width, bare.width);
  engine::Camera* cam = sdk::purchasing::StoreSheet::camera();
  ASSERT_TRUE(cam);
  const engine::Vec3 centre = sheet->transform().position();
  const engine::Vec3 lo = cam->WorldToScreenPoint(centre + engine::Vec3{-4.0f, -3.6f, 0});
  const engine::Vec3 hi = cam->WorldToScreenPoint(centre + engine::Vec3{4.0f, 3.6f, 0});
  int differ = 0;
  for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); x += 2)
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); y += 2)
      differ += locked.At(x, locked.height - 1 - y) != bare.At(x, bare.height - 1 - y);
  EXPECT_EQ(differ, 0) << "pixels of the sheet that the lock covers";
  ASSERT_TRUE(AnswerSheet(false));
}

TEST_F(StorePopupTest, TheTilesComeFromThePoolAndGoBackWhenItCloses) {
  auto inUse = [](const char* tmpl) { return TLPool::GetUsingItems(tmpl).size(); };
  Open(StorePopupHandler::kName);
  EXPECT_EQ(inUse(PackageItemHandler::kTemplate), 8u);
  EXPECT_EQ(inUse(CoinItemHandler::kTemplate), 6u);
  std::set<engine::Object*> first;
  for (auto& b : Store()->bundles) first.insert(b->gameObject());
  Tap(StorePopupHandler::kName, "CloseButton");
  ASSERT_TRUE(RunUntilClosed());
  g.t().RunFrames(2);
  EXPECT_EQ(inUse(PackageItemHandler::kTemplate), 0u);
  EXPECT_EQ(inUse(CoinItemHandler::kTemplate), 0u);
  EXPECT_TRUE(Store()->bundles.empty()) << "a closed store holds no tile";

  Open(StorePopupHandler::kName);
  std::set<engine::Object*> again;
  for (auto& b : Store()->bundles) again.insert(b->gameObject());
  EXPECT_EQ(again, first) << "the same tiles, handed out again";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"amethystbundle", "emeraldbundle", "coin35", "coin200"}));
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Tap(StorePopupHandler::kName, "Page1/emeraldbundle/Buy");
  Settle();
  EXPECT_EQ(Events("iap_reinforcement"), std::vector<std::string>{"store_popup|emeraldbundle|1|1|buy"})
      << "a tile used twice buys once";
}

TEST_F(StorePopupTest, RestoreRebuildsBothMasksThenRestores) {
  Open(StorePopupHandler::kName);
  const engine::Rect list = Store()->mask1->rect, panel = Store()->mask2->rect;
  EXPECT_GT(list.height, 10.0f);
  EXPECT_GT(panel.height, list.height) << "the panel's window holds the list's";
  Store()->mask1->rect = {0, 0, 0, 0};
  Store()->mask2->SetEnabled(false);
  Tap(StorePopupHandler::kName, "Restore");
  EXPECT_TRUE(Store()->mask1->rect == list) << "the list's window is back";
  EXPECT_TRUE(Store()->mask2->enabled());
  Settle();
  EXPECT_FALSE(scene::Scene::IsLocked()) << "the restore has run its course";
  EXPECT_TRUE(scene::Scene::IsPopupOpen(StorePopupHandler::kName));
}

TEST_F(StorePopupTest, AndroidShowsNoRestoreButton) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  Open(StorePopupHandler::kName);
  EXPECT_FALSE(Store()->restoreObjs[0]->activeSelf());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"amethystbundle", "emeraldbundle", "coin35", "coin200"}));
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
}  // namespace game::shop::test
