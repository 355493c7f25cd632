#include "src/game/scenes/PlaySceneHud.h"

#include <string>

#include "src/game/scenes/popups/PopupParts.h"

namespace game {

namespace {

constexpr float kBarY = -5.4f;
constexpr float kButtonSide = 1.3f;
constexpr float kPauseSide = 1.0f;
constexpr float kRowGap = 0.08f;      // between the banner's top and the bottom row
constexpr float kBottomRowY = -7.2f;  // the anchor's place before it is measured

}  // namespace

engine::Object* PlaySceneHud::BuildItemBar(engine::Object* scene, float y, const std::array<ItemLook, 5>& looks,
                                           std::array<PlaySceneHandler::ItemSlot, PlaySceneHandler::kItemButtons>& slots,
                                           bool locks) {
  engine::Object* backdrop = PopupParts::Backdrop(scene, "itemBlackBg", {0, 0, -5})->gameObject();
  backdrop->SetActive(false);

  engine::Object* bar = engine::Object::Create("ItemBar", scene);
  bar->transform().SetLocalPosition({0, y, -2});
  float x = -3.0f;
  for (const ItemLook& look : looks) {
    PlaySceneHandler::ItemSlot& slot = slots[look.slot];
    const engine::Vec3 at{x, 0, 0};
    x += 1.5f;
    engine::UIItem* button = PopupParts::Button(bar, look.name, at, {kButtonSide, kButtonSide}, look.onClick, "button");
    engine::Object* b = button->gameObject();
    PopupParts::Picture(b, "icon", look.icon, {0, 0.05f, -0.1f}, 0.8f);
    engine::SpriteRenderer* badge = PopupParts::Picture(b, "countBg", "btn_blue_xs", {0.45f, -0.45f, -0.2f}, 0.6f);
    slot.countBg = badge;
    slot.count = PopupParts::Label(badge->gameObject(), "count", {0, 0, -0.1f}, 0.55f);
    slot.plus = PopupParts::Picture(badge->gameObject(), "plus", "icon_plus", {0, 0, -0.1f})->gameObject();
    slot.check = PopupParts::Picture(b, "check", "icon_check", {-0.45f, 0.45f, -0.2f}, 0.5f)->gameObject();
    slot.check->SetActive(false);
    slot.button = b;
    if (locks) slot.lock = PopupParts::Picture(bar, std::string(look.name) + "Lock", "icon_lock", at)->gameObject();
  }
  return backdrop;
}

void PlaySceneHud::Build(engine::Object* scene, PlaySceneHandler* handler) {
  using H = PlaySceneHandler;
  const std::array<ItemLook, 5> looks{{
      {H::kDrill, "BtnDrill", "hammer", PopupParts::Call(handler, &H::OnClickItemDrill)},
      {H::kCol, "BtnCol", "magicarrow_col", PopupParts::Call(handler, &H::OnClickItemCol)},
      {H::kRow, "BtnRow", "magicarrow_row", PopupParts::Call(handler, &H::OnClickItemRow)},
      {H::kPop, "BtnPop", "compas", PopupParts::Call(handler, &H::OnClickItemPop)},
      {H::kShuffle, "BtnShuffle", "shuffler", PopupParts::Call(handler, &H::OnClickItemShuffle)},
  }};
  handler->itemBlackBg = BuildItemBar(scene, kBarY, looks, handler->items, true);

  engine::Object* top = engine::Object::Create("top", scene);
  handler->top = top;
  // The bottom row stands on the banner anchor, which the handler puts just above the
  // banner advertisement (and the safe area) as a level starts.
  engine::Object* bottom = engine::Object::Create("bannerAnchor", scene);
  bottom->transform().SetLocalPosition({0, kBottomRowY, 0});
  handler->bannerAnchor = bottom;
  // The level's number under the item bar; the handler writes it as a level starts.
  handler->levelTitle = PopupParts::Label(bottom, "LevelTitle", {0, kPauseSide / 2 + kRowGap, -1}, 0.5f);
  // Beside the level's title, clear of the item bar above it.
  engine::UIItem* pause = PopupParts::Button(bottom, "BtnPause", {3.8f, kPauseSide / 2 + kRowGap, -2}, {kPauseSide, kPauseSide},
                                             PopupParts::Call(handler, &PlaySceneHandler::OnClickPause), "button");
  PopupParts::Picture(pause->gameObject(), "icon", "icon_pause", {0, 0, -0.1f});

  // The controller's moves text is the one the scene writes and flashes.
  board::PuzzleCtrl* ctrl = handler->puzzleCtrl.get();
  if (engine::Object* counter = ctrl ? ctrl->remainCountObj.get() : nullptr) {
    auto* text = counter->GetComponent<engine::TextMesh>();
    handler->remainCount = text;
    auto* flash = counter->AddComponent<scene::AnimateColorChange>();
    flash->remainCount = text;
    handler->remainColor = flash;
  }
}

}  // namespace game
