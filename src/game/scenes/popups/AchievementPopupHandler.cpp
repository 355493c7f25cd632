/*
 * Builds the achievement popup in code and keeps its rows, coin label and scroll extent in step
 * with the shared game data and the wallet. DoDataExchange recomputes the percents, then BuildList
 * makes the rows and hands each one its shared achievement and this popup. A claim changes the
 * record in place, and the rebuild after it sorts the row into its new group. Between Enter and
 * Leave a wallet subscription keeps the coin label current. Build places the mask objects from the
 * window's edges, and BuildList reads those positions back for the first row and the visible
 * length.
 */
#include "src/game/scenes/popups/AchievementPopupHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>
#include <string>

#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/RendererBounds.h"
#include "src/account/MirrowenHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;
using SvcModule::TLSound::TLSoundHelper;

namespace {

// The panel stands clear of the banner at the foot of the screen.
constexpr float kPanelTop = 7.5f, kPanelBottom = -6.75f, kPanelWidth = 8.5f;
// Edges of the list window in body units, 10.8 apart. The masks, clip rectangle, collider and
// covers all derive from them, so a change here moves them together.
constexpr float kTopY = 4.6f, kBottomY = -6.2f;

// The counter an achievement's target measures; none for "fail" and unknown targets.
std::optional<int> ProgressValue(Data::Root& data, const std::string& target) {
  // The two star counts come from the root itself, so they are answered even when no game data
  // record is loaded.
  if (target == "star") return data.StarCount();
  if (target == "3stars") return data.ThreeStarCount();
  const Data::GameDataRecord* c = data.gamedata ? &data.gamedata->record() : nullptr;
  if (!c) return std::nullopt;
  if (target == "firerocket") return c->firerocketCount;
  if (target == "bomb") return c->bombCount;
  if (target == "cube") return c->cubeCount;
  if (target == "treasure") return c->treasureCount;
  if (target == "potion") return c->potionCount;
  if (target == "shuffler") return c->shufflerCount;
  return std::nullopt;
}

}  // namespace

AchievementPopupHandler* AchievementPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<AchievementPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("body", member);
  // Nearer than the dim, with room for the rows' depth in front of the panel.
  body->transform().SetLocalPosition({0, 0, -5.5f});
  // The panel is placed by its centre: y 0.375 with a height of 14.25.
  PopupParts::Panel(body, "bg", {0, (kPanelTop + kPanelBottom) / 2, 0}, {kPanelWidth, kPanelTop - kPanelBottom});
  h->titleText = PopupParts::Label(body, "title", {0, 6.75f, -4}, 0.7f);
  PopupParts::Picture(body, "coinIcon", "icon_coin", {-0.9f, 5.55f, -4}, 0.6f);
  engine::TextMesh* coins = PopupParts::Label(body, "coincount", {-0.45f, 5.55f, -4}, 0.5f);
  coins->anchor = engine::TextAnchor::MiddleLeft;
  coins->alignment = engine::TextAlignment::Left;
  h->coincount = coins;
  PopupParts::CloseButton(body, {3.75f, 7.0f, -4}, PopupParts::Call(h, &AchievementPopupHandler::OnClickClose));

  // The masks draw nothing here; they only carry a y position. BuildList reads it and falls back
  // to the constants if a mask is gone.
  engine::Object* top = engine::Object::Create("topMask", body);
  top->transform().SetLocalPosition({0, kTopY, 0});
  engine::Object* bottom = engine::Object::Create("bottomMask", body);
  bottom->transform().SetLocalPosition({0, kBottomY, 0});
  h->topMask = top;
  h->bottomMask = bottom;

  // The list window: rows scrolled out of it are neither seen nor tapped.
  engine::Object* area = engine::Object::Create("pageArea", body);
  area->transform().SetLocalPosition({0, 0, -0.2f});
  area->AddComponent<engine::ClipRect>()->rect = {-kPanelWidth / 2, kBottomY, kPanelWidth, kTopY - kBottomY};
  auto* window = area->AddComponent<engine::BoxCollider>();
  // The collider covers the same 10.8 units as the clip rectangle. It is placed by its centre, y
  // -0.8, while the rectangle starts from its lower left corner.
  window->size = {kPanelWidth, kTopY - kBottomY, 0.2f};
  window->center = {0, (kTopY + kBottomY) / 2, 0};
  auto* item = area->AddComponent<engine::UIItem>();
  auto* scroll = area->AddComponent<engine::ui::UIScrollableArea>();
  engine::Object* contents = engine::Object::Create("pageContents", area);
  scroll->contentContainer = contents;
  scroll->backgroundUIItem = item;
  scroll->viewCamera = scene::Scene::GetCamera(member);
  h->pageArea = scroll;
  h->pageContents = contents;
  // The covers fill the panel above and below the window: 2.9 units centred at 6.05 and 0.55 units
  // centred at -6.475. At depth -3.5 they lie in front of the rows, which stand at -3.2 in body
  // space, and so take the taps there; the close button at -4 stays in front of the upper cover.
  for (const auto& [name, y, height] : {std::tuple{"topCover", (kTopY + kPanelTop) / 2, kPanelTop - kTopY},
                                        std::tuple{"bottomCover", (kBottomY + kPanelBottom) / 2, kBottomY - kPanelBottom}}) {
    engine::Object* cover = engine::Object::Create(name, body);
    cover->transform().SetLocalPosition({0, y, -3.5f});
    cover->AddComponent<engine::BoxCollider>()->size = {kPanelWidth, height, 0.2f};
  }
  return h;
}

// Writes into the shared achievements, so it has to run before rows are made from them. A target
// without a counter keeps the percent it had, apart from the rounding at the end.
void AchievementPopupHandler::UpdateProgress() {
  auto data = Root::Data();
  if (!data || !data->achievements) return;
  for (const auto& a : *data->achievements) {
    if (!a) continue;
    const std::string target = a->successtarget.value_or("");
    if (target == "fail") {
      a->percent = a->record().isSuccess ? 100.0f : 0.0f;
    } else if (auto value = ProgressValue(*data, target)) {
      // A target of nothing is reached by any count.
      const float percent = a->successcount > 0
                                ? static_cast<float>(*value) / static_cast<float>(a->successcount) * 100.0f
                                : 100.0f;
      // A count past its target, such as 45 of 30, would give 150 and is held at 100; a negative
      // count is held at 0.
      a->percent = std::clamp(percent, 0.0f, 100.0f);
    }
  }
  // Rounding down keeps an unfinished goal from showing as done: 299 of 300 is 99.67 and shows 99,
  // where rounding to nearest would show 100.
  for (const auto& a : *data->achievements)
    if (a) a->percent = std::floor(a->percent);
}

void AchievementPopupHandler::DoDataExchange() {
  WriteCoins();
  UpdateProgress();
  BuildList();
}

void AchievementPopupHandler::Enter(const std::any&) {
  TLSoundHelper::Play("popup");
  engine::Ref<AchievementPopupHandler> self(this);
  // The callback holds a Ref and looks the popup up at each call, so a change reported after the
  // popup is gone does nothing. The token has to be kept, as Leave needs it to end the
  // subscription.
  itemToken_ = store::Wallet::itemChangedCallback().Subscribe([self](store::InventoryItem item, int32_t change) {
    if (AchievementPopupHandler* h = self.get()) h->OnChangedItem(item, change);
  });
  OnLocaleChange();
}

void AchievementPopupHandler::Leave() {
  store::Wallet::itemChangedCallback().Unsubscribe(itemToken_);
  itemToken_ = 0;
}

// Rows are refilled in place with the achievement they already hold, so a language change neither
// reorders nor recreates them.
void AchievementPopupHandler::OnLocaleChange() {
  PopupParts::SetText(titleText.get(), scene::LocaleManager::GetString("m_achievements"));
  WriteCoins();
  for (const auto& row : questWidget)
    if (QuestHandler* q = row.get()) q->SetData(q->achievement(), this);
}

// Which item changed does not matter: the label is written from the wallet's total, not adjusted
// by the change.
void AchievementPopupHandler::OnChangedItem(const store::InventoryItem&, int32_t) { WriteCoins(); }

void AchievementPopupHandler::WriteCoins() {
  PopupParts::SetText(coincount.get(), PopupParts::Grouped(store::Wallet::GetItemCount(store::kCoinId)));
}

// Rebuilds the list from nothing: drops the old rows, adds new ones group by group, then measures
// them for the scroll area. Without data or a contents object the list is left empty.
void AchievementPopupHandler::BuildList() {
  for (const auto& row : questWidget)
    if (QuestHandler* q = row.get()) {
      // Out of sight and out of reach of taps at once; gone at the end of the frame.
      q->gameObject()->SetActive(false);
      engine::Object::Destroy(q->gameObject());
    }
  questWidget.clear();
  auto data = Root::Data();
  engine::Object* contents = pageContents.get();
  if (!data || !data->achievements || !contents) return;
  const auto& list = *data->achievements;
  // The first row's centre is 1.2 below the window's top edge. With the mask at 4.6 and an
  // interval of 2.5 the rows stand at 3.4, 0.9, -1.6 and so on.
  float y = (topMask ? topMask->transform().localPosition().y : kTopY) - 1.2f;
  using Pick = bool (*)(const Data::AchievementRecord&);
  // Each record passes exactly one of these tests, so no achievement is shown twice or left out.
  // Within a group the order of the data is kept. A change to one test must keep the three
  // exclusive and complete.
  const Pick passes[] = {[](const Data::AchievementRecord& r) { return r.isSuccess && !r.isRecive; },
                         [](const Data::AchievementRecord& r) { return !r.isSuccess; },
                         [](const Data::AchievementRecord& r) { return r.isSuccess && r.isRecive; }};
  for (Pick pick : passes) {
    for (size_t i = 0; i < list.size(); ++i) {
      const auto& a = list[i];
      if (!a || !pick(a->record())) continue;
      QuestHandler* row = QuestHandler::Build(contents);
      row->transform().SetLocalPosition({0, y, -3});
      row->transform().SetLocalScale({1, 1, 1});
      char name[32];
      // The number is the index in the data, not the place on screen: the entry at index 7 begins
      // with "007." in whichever group it lands.
      std::snprintf(name, sizeof name, "%03zu.", i);
      row->gameObject()->SetName(name + std::string(QuestHandler::kName));
      row->SetData(a, this);
      questWidget.push_back(row);
      y -= widgetInterval;
    }
  }
  // The scroll extent: the rows' drawn box from the top of the contents down.
  const float origin = contents->transform().position().y;
  // Both ends start at the contents' origin, so an empty list measures 0 and a renderer without
  // bounds cannot spoil the result.
  float high = origin, low = origin;
  for (const auto& row : questWidget) {
    QuestHandler* q = row.get();
    if (!q) continue;
    for (engine::Renderer* r : q->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
      engine::WorldBox box;
      if (!engine::RendererWorldBounds(*r, box)) continue;
      high = std::max(high, box.max.y);
      low = std::min(low, box.min.y);
    }
  }
  if (engine::ui::UIScrollableArea* area = pageArea.get()) {
    // Leaves 1.5 units to spare beyond the measured rows.
    area->SetContentLength(high - low + 1.5f);
    const float top = topMask ? topMask->transform().localPosition().y : kTopY;
    const float bottom = bottomMask ? bottomMask->transform().localPosition().y : kBottomY;
    // The sum of the two distances from zero, 4.6 + 6.2 = 10.8, is the window's height only while
    // the top edge is not below 0 and the bottom edge not above it.
    area->SetVisibleAreaLength(std::fabs(top) + std::fabs(bottom));
  }
}

void AchievementPopupHandler::OnClickGetCoin(const std::shared_ptr<Data::Achievement>& achievement) {
  TLSoundHelper::Play("button_click");
  if (!achievement) return;
  Data::AchievementRecord& r = achievement->record();
  // A second tap before the list is rebuilt, or a row of a stale list, pays nothing.
  if (!r.isSuccess || r.isRecive) return;
  // Checked before the mark is set, so a claim refused here can be made again later.
  if (!store::Wallet::IsValid()) {
    Debugger::Error("AchievementPopup.OnClickGetCoin : the wallet is not ready; " + achievement->key.value_or("") +
                    " stays unclaimed");
    return;
  }
  // The record is a reference into the shared achievement, so the mark is seen at once by the test
  // above and by the rebuild below.
  r.isRecive = true;
  const int reward = achievement->reward;
  store::Wallet::Gain(store::kCoinId, reward);
  CoffertonCustomLogger::InventoryLog(CoffertonStatus::EARN, "achievement", store::kCoinId, reward);
  EconomyLog::SendEconomyLog(LOG_FROM::ACHIEVEMENT_REWARD, LOG_TYPE::SUPPLY, store::kCoinId, reward);
  // The mark and the coins reach the disk in one save, so a kill never keeps one alone.
  achievement->SaveContext();
  engine::Prefs::Save();
  account::MirrowenHelper::UploadClientDatas({{"walletdata", -1}, {"achievementdata", -1}});
  // The record now belongs to the last group, so its row moves from the claimable ones to the end
  // of the list.
  BuildList();
}

void AchievementPopupHandler::OnClickClose() {
  Click();
  // A tap that arrives when the popup is no longer open must not close it a second time.
  if (scene::Scene::IsPopupOpen(kName)) Close(std::any{});
}

void AchievementPopupHandler::OnEscape() {
  if (scene::Scene::IsPopupOpen(kName)) Close(std::any{});
}

}  // namespace game
