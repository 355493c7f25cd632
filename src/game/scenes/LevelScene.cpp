/*
 * Builds the level map's object tree once and fills the handler's fields with the parts it drives
 * later. Build makes the base screen, adds the handler, then has four helpers hang the list,
 * banners, top bar and bottom bar under the scene, each storing its objects in the handler and
 * binding clicks to the handler's methods. Texts, totals, prices and visibility are left to the
 * handler, which fills them when the map is entered. Register hands Build to the Play scene as a
 * builder, and the registration id is the one piece of state kept here.
 */
#include "src/game/scenes/LevelScene.h"

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/ClipRect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIScrollableArea.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/scenes/PlayEngineScene.h"
#include "src/game/scenes/SpecialEvent.h"
#include "src/game/scenes/TimerHandler.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {

namespace {

// The map's camera sees a little more than the other screens, so four buttons fit a row.
constexpr float kCameraSize = 9.6f;
// Half the view's width at a 9:16 screen: 9.6 * 9 / 16 = 5.4. The bars, the clip window and the
// background are all sized from it.
constexpr float kHalfWidth = 5.4f;
constexpr float kListTop = 6.0f;       // the first row's centre on screen
constexpr float kListBottom = -6.2f;   // the bottom bar's top edge
constexpr float kListCeiling = 7.5f;   // the top bar's bottom edge
// 7.5 + 6.2 = 13.7 units, the height of the window between the two bars.
constexpr float kVisibleList = kListCeiling - kListBottom;

// An empty object that serves as a parent or as a position to measure from. `at` is local to
// `parent`, not a place in the world.
engine::Object* Marker(engine::Object* parent, const char* name, engine::Vec3 at) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  return o;
}

// A round button with an icon and a caption below it.
engine::Object* IconButton(engine::Object* parent, const char* name, engine::Vec3 at, const char* icon,
                           std::function<void()> onClick, const char* caption) {
  // The picture and caption are children of the button, so hiding or moving the returned object
  // takes them along.
  engine::UIItem* b = PopupParts::Button(parent, name, at, {1.3f, 1.3f}, std::move(onClick), "btn_round");
  PopupParts::Picture(b->gameObject(), "icon", icon, {0, 0, -0.1f}, 0.8f);
  engine::TextMesh* label = PopupParts::Label(b->gameObject(), "caption", {0, -0.95f, -0.1f}, 0.32f);
  LevelSceneHandler::AddCaption(label, caption);
  return b->gameObject();
}

// Three nested levels move the list: the area stays still and clips, "content" is what scrolling
// moves, and "pageContents" inside it is shifted down when a banner is shown. Keeping the two
// shifts on separate objects lets the handler set either one without undoing the other.
void BuildList(engine::Object* scene, LevelSceneHandler* h) {
  engine::Object* areaObject = Marker(scene, "pageArea", {0, 0, 0});
  // Rows scrolled past either bar are not drawn over it.
  areaObject->AddComponent<engine::ClipRect>()->rect = {-kHalfWidth, kListBottom, 2 * kHalfWidth, kVisibleList};
  // (7.5 - 6.2) / 2 = 0.65, so the touch surface and its collider cover the same window as the
  // clip rectangle.
  const float middle = (kListCeiling + kListBottom) / 2;
  auto* background = PopupParts::Picture(areaObject, "touch", "curtain", {0, middle, 1});
  background->size = {2 * kHalfWidth, kVisibleList};
  // Alpha zero keeps the surface invisible. It is there to carry the collider and the UIItem that
  // let a drag start between the buttons.
  background->SetColor({1, 1, 1, 0});
  background->gameObject()->AddComponent<engine::BoxCollider>()->size = {2 * kHalfWidth, kVisibleList, 0.2f};
  auto* touch = background->gameObject()->AddComponent<engine::UIItem>();
  engine::Object* container = Marker(areaObject, "content", {0, 0, 0});
  auto* area = areaObject->AddComponent<engine::ui::UIScrollableArea>();
  area->contentContainer = container;
  area->backgroundUIItem = touch;
  // Shorter than the window, so the list can rise until the coming-soon marker shows.
  area->SetVisibleAreaLength(kVisibleList - 4);
  h->pageArea = area;
  // Placed at 6 - 10 = -4. PageTop adds the 10 back to get the first row's centre, so the two
  // numbers must change together.
  h->topMask = Marker(areaObject, "topMask", {0, kListTop - 10, 0});
  h->pageContents = Marker(container, "pageContents", {0, 0, 0});
  // A sibling of pageContents, so it scrolls with the list but does not take the banner shift.
  // CreateList_Opt gives it its real position once the number of levels is known.
  engine::Object* soon = Marker(container, "comingSoon", {0, 0, 0});
  PopupParts::Picture(soon, "sign", "coming_soon", {0, 0, -0.5f});
  LevelSceneHandler::AddCaption(PopupParts::Label(soon, "text", {0, 0, -0.6f}, 0.6f), "m_coming_soon");
  h->comingSoon = soon;
}

// The bar stands at z -4, in front of the list at 0 and the banners at -3. Both count labels start
// without a number, and SetTotals writes them.
void BuildTopBar(engine::Object* scene, LevelSceneHandler* h) {
  engine::Object* top = Marker(scene, "top", {0, 8.5f, -4});
  PopupParts::Panel(top, "bar", {0, 0.3f, 0.2f}, {2 * kHalfWidth + 0.4f, 2.8f}, "topbar");
  auto* starBg = PopupParts::Panel(top, "starBg", {-2.6f, 0.2f, 0}, {3.2f, 1}, "btn_blue_xs");
  PopupParts::Picture(starBg->gameObject(), "icon", "star_mark_on", {-1.3f, 0, -0.1f}, 0.55f);
  h->starcount = PopupParts::Label(starBg->gameObject(), "starcount", {0.2f, 0, -0.1f}, 0.55f);
  auto* coinBg = PopupParts::Panel(top, "coinBg", {1.2f, 0.2f, 0}, {3.2f, 1}, "btn_blue_xs");
  PopupParts::Picture(coinBg->gameObject(), "icon", "icon_coin", {-1.3f, 0, -0.1f}, 0.55f);
  h->coincount = PopupParts::Label(coinBg->gameObject(), "coincount", {0.2f, 0, -0.1f}, 0.55f);
  engine::UIItem* setting = PopupParts::Button(top, "btnSetting", {3.6f, 0.2f, 0}, {1.1f, 1.1f},
                                               PopupParts::Call(h, &LevelSceneHandler::OnClickSetting), "btn_round");
  PopupParts::Picture(setting->gameObject(), "icon", "icon_setting", {0, 0, -0.1f}, 0.7f);
}

// Everything here hangs from the banner anchor and is placed relative to it. The handler also
// passes this anchor to the Director's banner anchor as its bottom position.
void BuildBottomBar(engine::Object* scene, LevelSceneHandler* h) {
  engine::Object* anchor = Marker(scene, "bannerAnchor", {0, -8.4f, -4});
  h->bannerAnchor = anchor;
  PopupParts::Panel(anchor, "bar", {0, 0.9f, 0.2f}, {2 * kHalfWidth + 0.4f, 2.6f}, "topbar");
  // Shares its place with btnDailyPuzzle below. SetDailyPuzzle shows one and hides the other, so
  // the two are not seen together once the map has been entered.
  h->btnLock = IconButton(anchor, "btnLock", {-4.1f, 1.2f, 0}, "icon_lock",
                          PopupParts::Call(h, &LevelSceneHandler::OnClickMatchLock), "m_match_title");
  engine::Object* duel =
      IconButton(anchor, "btnDailyPuzzle", {-4.1f, 1.2f, 0}, "icon_duel", PopupParts::Call(h, &LevelSceneHandler::OnClickMatch),
                 "m_match_title");
  h->btnDailyPuzzle = duel;
  h->dailyBdg = PopupParts::Picture(duel, "dailyBdg", "badge", {0.5f, 0.5f, -0.3f}, 0.5f)->gameObject();
  h->matchTimeText = PopupParts::Label(duel, "matchTimeText", {0, 0.95f, -0.3f}, 0.32f);
  h->btnAchievement = IconButton(anchor, "btnAchievement", {4.1f, 1.2f, 0}, "icon_trophy",
                                 PopupParts::Call(h, &LevelSceneHandler::OnClickAchievement), "m_achievements");
  h->achievementMark = PopupParts::Picture(h->btnAchievement.get(), "achievementMark", "badge", {0.5f, 0.5f, -0.3f}, 0.5f)
                           ->gameObject();
  IconButton(anchor, "btnStore", {0, 1.2f, 0}, "icon_coin", PopupParts::Call(h, &LevelSceneHandler::OnClickStore), "m_store");
  // The x given here is provisional: SetSpecialEvent spreads the event buttons between the duel
  // and achievement buttons when the event is active.
  h->btnValentinePack = IconButton(anchor, "btnValentinePack", {-2.0f, 1.2f, 0}, "icon_event",
                                   PopupParts::Call(h, &LevelSceneHandler::OnClickValentinePack), "m_eventpack");
  h->btnValentinePack->SetActive(false);
  h->btnStarterPack = IconButton(anchor, "btnStarterPack", {2.0f, 1.2f, 0}, "icon_starter",
                                 PopupParts::Call(h, &LevelSceneHandler::OnClickStarterPack), "m_starterpack");
  h->starterTimeText = PopupParts::Label(h->btnStarterPack.get(), "starterTimeText", {0, 0.95f, -0.3f}, 0.32f);
  h->btnStarterPack->SetActive(false);
}

// Creates both bundle banners hidden, the first at y 6 and the second one row lower at y 3.
// CheckBundleBanners later decides which one shows and moves the second up when it stands alone.
void BuildBanners(engine::Object* scene, LevelSceneHandler* h) {
  struct Look {
    const char* name;
    const char* sprite;
    const char* caption;
    void (LevelSceneHandler::*onClick)();
  };
  // The order is fixed: entry 0 becomes banners[0] (beginners) and entry 1 becomes banners[1]
  // (weekend), and the handler addresses them by those indexes. The `k` tests below rely on the
  // same order.
  const Look looks[] = {
      {"beginnerBanner", "banner_beginners", "m_beginnersbundle", &LevelSceneHandler::OnClickBeginnerBundle},
      {"weekendBanner", "banner_weekend", "m_weekendbundle", &LevelSceneHandler::OnClickWeekendBundle},
  };
  // Each banner takes the place of one row at the list's top.
  float y = kListTop;
  for (int k = 0; k < 2; ++k) {
    engine::UIItem* b = PopupParts::Button(scene, looks[k].name, {0, y, -3}, {10, 2.6f},
                                           PopupParts::Call(h, looks[k].onClick), looks[k].sprite);
    engine::TextMesh* caption = PopupParts::Caption(b);
    LevelSceneHandler::AddCaption(caption, looks[k].caption);
    caption->size = 0.62f;
    caption->transform().SetLocalPosition({-1.2f, 0.15f, -0.1f});
    auto* priceBg = PopupParts::Panel(b->gameObject(), "priceBg", {3.3f, -0.1f, -0.1f}, {2.6f, 1.1f}, "button");
    engine::TextMesh* price = PopupParts::Label(priceBg->gameObject(), "price", {0, 0, -0.1f}, 0.5f);
    (k == 0 ? h->beginnerBannerPriceText : h->weekendBannerPriceText) = price;
    // The weekend banner alone carries a timer, and its caption is raised from 0.15 to 0.35 to
    // leave room for the time below it.
    if (k == 1) {
      engine::Object* timerObject = Marker(b->gameObject(), "timer", {-1.2f, -0.75f, -0.1f});
      auto* timer = timerObject->AddComponent<TimerHandler>();
      timer->viewer = PopupParts::Label(timerObject, "Text", {0, 0, 0}, 0.4f);
      h->timer = timer;
      caption->transform().SetLocalPosition({-1.2f, 0.35f, -0.1f});
    }
    h->banners[static_cast<size_t>(k)] = b->gameObject();
    b->gameObject()->SetActive(false);
    // 3 is the height of one list row, the same step the handler uses when it shifts the pages and
    // the second banner.
    y -= 3;
  }
}

}  // namespace

namespace {
int registration = 0;  // the builder's id while registered
}  // namespace

void LevelScene::Register() {
  // Zero stands for "not registered", which is what makes a second call do nothing. The lambda
  // drops Build's return value because a scene builder returns none.
  if (!registration) registration = PlayEngineScene::AddSceneBuilder([](engine::Object* scenes) { Build(scenes); });
}

void LevelScene::Unregister() {
  // The id is zeroed afterwards, so Register can add the builder again and a repeated Unregister
  // does nothing.
  if (registration) PlayEngineScene::RemoveSceneBuilder(registration);
  registration = 0;
}

// The handler is added before the parts because the helpers bind its methods to the buttons and
// write into its fields. The returned pointer belongs to the scene object, not to the caller.
LevelSceneHandler* LevelScene::Build(engine::Object* scenes) {
  engine::Object* scene = ScreenBuilder::BuildMember(LevelSceneHandler::kSceneName, scenes);
  auto* h = scene->AddComponent<LevelSceneHandler>();
  if (engine::Transform* camera = scene->transform().Find("cam")) h->cam = camera->gameObject()->GetComponent<engine::Camera>();
  // orthographicSize is half the view's height, so the map sees 19.2 units from top to bottom.
  if (engine::Camera* camera = h->cam.get()) camera->orthographicSize = kCameraSize;
  if (engine::Transform* curtain = scene->transform().Find("curtain")) h->curtain = curtain->gameObject();
  // Chosen once, while the screen is built. An event that starts or ends later does not change the
  // picture of a screen that already exists.
  const char* background = SpecialEvent::IsActiveValentineBackground() ? "bg_valentine" : "bg_main";
  // The picture is 11.2 by 19.6, which is 0.2 wider than the view on each side, so no edge shows.
  PopupParts::Picture(scene, "bg", background, {0, 0, 5})->size = {2 * kHalfWidth + 0.4f, 2 * kCameraSize + 0.4f};
  BuildList(scene, h);
  BuildBanners(scene, h);
  BuildTopBar(scene, h);
  BuildBottomBar(scene, h);
  // Done last, so the screen stays hidden until the scene code shows it.
  scene->SetActive(false);
  return h;
}

}  // namespace game
