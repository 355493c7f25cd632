#include "src/game/scenes/tutorial/TutorialPopupHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactories.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/core/Coordinate.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/scene/Widget.h"

namespace game {

namespace {

using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;
constexpr const char* kFingerTween = "StartFingerAnimation";
// Half the message panel's height, and the room it keeps from the targets it must not hide.
constexpr float kPanelHalfHeight = 1.3f, kPanelGap = 0.1f;
// The message's place and width in the panel, and the buttons' beside it: the buttons
// never stand anywhere the panel does not, so they cover no target the panel spares.
constexpr float kMessageX = -1.1f, kMessageWidth = 5.4f, kButtonX = 3.0f;
constexpr engine::Vec2 kButtonSize{2.3f, 0.95f};
constexpr float kButtonsApart = 0.55f;  // each button's offset from the panel's middle when both show

engine::Object* BuildMask(engine::Object* parent) {
  engine::Object* o = engine::Object::Create("TutorialMask", parent);
  auto* face = o->AddComponent<engine::SpriteRenderer>();
  face->SetSprite(PopupParts::kCollection, "tutorial_mask");
  face->size = {1, 1};
  o->AddComponent<engine::BoxCollider>()->size = {1, 1, 0.2f};
  o->AddComponent<engine::UIItem>();
  o->AddComponent<TutorialMaskHandler>();
  return o;
}

engine::Object* BuildArrow(engine::Object* parent) {
  engine::Object* o = engine::Object::Create("TutorialArrow", parent);
  o->AddComponent<engine::SpriteRenderer>()->SetSprite(PopupParts::kCollection, "tutorial_arrow");
  o->AddComponent<TutorialArrowHandler>();
  return o;
}

bool IsUpward(int32_t detail) {
  using board::BlockSinker;
  const auto kind = static_cast<BlockSinker>(detail);
  return kind == BlockSinker::CROWN_UP || kind == BlockSinker::KEY_UP || kind == BlockSinker::PENDANT_UP ||
         kind == BlockSinker::RING_UP;
}

bool IsSinkerStep(const TutorialInfo::Tutorial* step) {
  if (!step || step->tutorialType != TutorialInfo::TutorialType::BLOCKTYPE) return false;
  const std::vector<Data::BlockInfo> blocks = step->Blocks();
  return !blocks.empty() && blocks.front().blockType == static_cast<int32_t>(board::BlockType::SINKER);
}

template <class T>
void DestroyAll(std::vector<engine::Ref<T>>& list) {
  for (auto& r : list)
    if (T* c = r.get()) engine::Object::Destroy(c->gameObject());
  list.clear();
}

}  // namespace

void TutorialPopupHandler::RegisterTemplates() {
  engine::Templates::Register("widgets/TutorialMask", BuildMask);
  engine::Templates::Register("widgets/TutorialArrow", BuildArrow);
}

TutorialPopupHandler* TutorialPopupHandler::Build(engine::Object* popups) {
  RegisterTemplates();
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<TutorialPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  if (engine::Transform* c = member->transform().Find("cam")) h->cam = c->gameObject()->GetComponent<engine::Camera>();
  engine::Object* root = engine::Object::Create("maskRoot", member);
  root->transform().SetLocalPosition({0, 0, -7});
  h->maskRoot = root;
  engine::Object* outline = engine::Object::Create("bound", member);
  h->bound = outline->AddComponent<board::DashBound>();

  engine::Object* panel = engine::Object::Create("bgRoot", member);
  h->bgRoot = panel;
  PopupParts::Panel(panel, "panel", {0, 0, -7}, {8.6f, 2.6f}, "tutorial_panel");
  PopupParts::Picture(panel, "mascot", "ani_joy_default_0", {-3.6f, 1.5f, -7.1f}, 0.7f)
      ->SetSprite("mascot", "ani_joy_default_0");
  // The text keeps the panel's left part; the buttons stand in its right end.
  h->message = PopupParts::Label(panel, "message", {kMessageX, 0, -7.2f}, 0.4f);
  h->message->wrapWidth = kMessageWidth;

  engine::Object* buttons = engine::Object::Create("btnRoot", member);
  h->btnRoot = buttons;
  engine::UIItem* next = PopupParts::Button(buttons, "nextBtn", {kButtonX, 0, -7}, kButtonSize,
                                            PopupParts::Call(h, &TutorialPopupHandler::OnClickNext));
  h->nextBtn = next->gameObject();
  h->btnText = PopupParts::Caption(next);
  engine::UIItem* skip = PopupParts::Button(buttons, "skipBtn", {kButtonX, 0, -7}, kButtonSize,
                                            PopupParts::Call(h, &TutorialPopupHandler::OnClickSkip));
  h->skipBtn = skip->gameObject();

  engine::Object* hand = engine::Object::Create("finger", member);
  h->finger = hand;
  h->fingerImg = PopupParts::Picture(hand, "img", "tutorial_finger", {0.35f, -0.45f, 0})->gameObject();
  hand->SetActive(false);
  return h;
}

void TutorialPopupHandler::Enter(const std::any& param) {
  tutorial = nullptr;
  index = 0;
  std::vector<foundation::Point> matched;
  if (const auto* values = std::any_cast<std::vector<std::any>>(&param); values && values->size() >= 4) {
    if (const auto* s = std::any_cast<TutorialInfo::Tutorial*>(&(*values)[0])) tutorial = *s;
    if (const auto* at = std::any_cast<engine::Vec3>(&(*values)[1]); at && maskRoot)
      maskRoot->transform().SetLocalPosition({at->x, at->y, -7});
    if (const auto* cells = std::any_cast<std::vector<foundation::Point>>(&(*values)[2])) matched = *cells;
    if (const auto* i = std::any_cast<int32_t>(&(*values)[3])) index = *i;
  }
  TLSoundHelper::Play("popup");
  ClearPieces();
  if (!tutorial) {
    Debugger::LogError("TutorialPopupHandler.OnEnterPopup : no tutorial step was given");
    return;
  }
  OnLocaleChange();
  if (finger) finger->SetActive(false);

  if (bgRoot) bgRoot->transform().SetLocalPosition({0, tutorial->position, 1});
  const bool firstDaily = tutorial->num == TutorialInfo::DailyNum && index == 0;
  const bool button = tutorial->touchType == TutorialInfo::TouchType::BUTTON;
  if (nextBtn) nextBtn->SetActive(firstDaily || button);
  if (skipBtn) skipBtn->SetActive(firstDaily || !button);

  TutorialMaskHandler* first = nullptr;
  switch (tutorial->tutorialType) {
    case TutorialInfo::TutorialType::POINT: {
      const std::vector<foundation::Point> cells = tutorial->Points();
      SetMask(cells);
      SetBoundBlocks(cells);
      break;
    }
    case TutorialInfo::TutorialType::BLOCKTYPE:
      SetMask(matched);
      SetBoundBlocks(matched);
      if (IsSinkerStep(tutorial)) SetArrows(matched, IsUpward(tutorial->Blocks().front().detailType) ? 1 : 0);
      break;
    case TutorialInfo::TutorialType::LAYERTYPE:
      SetMask(matched);
      SetBoundBlocks(matched);
      break;
    case TutorialInfo::TutorialType::ITEM: {
      const int32_t item = tutorial->ItemIndex();
      if (item >= 0 && static_cast<size_t>(item) < itemList.size()) first = SetItemMask(itemList[item].get(), nullptr);
      if (first) SetBoundObject(first->gameObject());
      break;
    }
    case TutorialInfo::TutorialType::MISSION: {
      const engine::Vec3 fixed{3, 2.2f, 1};
      first = SetItemMask(mission.get(), &fixed);
      if (first) SetBoundObject(first->gameObject());
      break;
    }
  }
  if (!first && !tutorialMasks.empty()) first = tutorialMasks.front().get();
  // A step whose targets are missing shows its text with the next button.
  if (!first && nextBtn) nextBtn->SetActive(true);
  PlacePanel();
  if (first && tutorial->isFinger) StartFinger(first->transform().position());
  else StopFinger();
}

void TutorialPopupHandler::PlacePanel() {
  engine::Object* panel = bgRoot.get();
  float p = tutorial ? tutorial->position : 0;
  // The table places the panel for a full board; over the step's own targets (cells low on
  // a tall board, the mission panel at the top) it moves just past them, on its side of
  // the screen when there is room.
  float low = 0, high = 0;
  bool any = false;
  for (const auto* list : {&tutorialMasks, &itemMasks})
    for (const auto& m : *list) {
      TutorialMaskHandler* mask = m.get();
      if (!mask) continue;
      const float y = mask->transform().position().y, half = std::abs(mask->transform().lossyScale().y) / 2;
      low = any ? std::min(low, y - half) : y - half;
      high = any ? std::max(high, y + half) : y + half;
      any = true;
    }
  if (panel && any) {
    const float centre = panel->transform().position().y;
    const float below = low - kPanelHalfHeight - kPanelGap, above = high + kPanelHalfHeight + kPanelGap;
    if (centre + kPanelHalfHeight > low - kPanelGap && centre - kPanelHalfHeight < high + kPanelGap) {
      engine::Camera* screen = cam.get();
      const float middle = screen ? screen->transform().position().y : 0;
      const float reach = (screen ? screen->orthographicSize : 8.0f) - kPanelHalfHeight;
      const bool belowFits = below >= middle - reach, aboveFits = above <= middle + reach;
      const bool goBelow = p < 0 ? belowFits || !aboveFits : !aboveFits && belowFits;
      p += (goBelow ? below : above) - centre;
      panel->transform().SetLocalPosition({0, p, 1});
    }
  }
  // The button row rides on the panel, one button in its middle or two one above the other.
  if (btnRoot) btnRoot->transform().SetLocalPosition({0, p, 0});
  const bool both = nextBtn && skipBtn && nextBtn->activeSelf() && skipBtn->activeSelf();
  if (nextBtn) nextBtn->transform().SetLocalPosition({kButtonX, both ? kButtonsApart : 0, -7});
  if (skipBtn) skipBtn->transform().SetLocalPosition({kButtonX, both ? -kButtonsApart : 0, -7});
}

void TutorialPopupHandler::OnLocaleChange() {
  if (!tutorial) return;
  PopupParts::SetText(message.get(), scene::LocaleManager::GetString(TutorialInfo::TextKey(*tutorial, index)));
  const bool firstDaily = tutorial->num == TutorialInfo::DailyNum && index == 0;
  const bool treasure = tutorial->num == 6 && IsSinkerStep(tutorial);
  PopupParts::SetText(btnText.get(), PopupParts::Text(treasure || firstDaily ? "m_next" : "m_done"));
  PopupParts::SetText(PopupParts::TextAt(this, "btnRoot/skipBtn"), PopupParts::Text("m_skip"));
}

void TutorialPopupHandler::Leave() {
  StopFinger();
  ClearPieces();
}

void TutorialPopupHandler::ClearPieces() {
  if (board::DashBound* b = bound.get()) b->RemoveMeshMasks();
  DestroyAll(tutorialMasks);
  DestroyAll(itemMasks);
  DestroyAll(tutorialArrows);
}

void TutorialPopupHandler::SetMask(const std::vector<foundation::Point>& cells) {
  for (const foundation::Point& cell : cells) {
    TutorialMaskHandler* mask = scene::Widget::Create<TutorialMaskHandler>();
    if (!mask) return;
    engine::Object* o = mask->gameObject();
    o->transform().SetParent(maskRoot ? &maskRoot->transform() : nullptr, false);
    o->SetName("mask");
    o->transform().SetLocalPosition(board::Coordinate::PuzzleToWorld(cell));
    o->transform().SetLocalScale({board::Coordinate::sizeX, board::Coordinate::sizeY, 2});
    mask->SetData(this);
    tutorialMasks.emplace_back(mask);
  }
}

TutorialMaskHandler* TutorialPopupHandler::SetItemMask(engine::Object* target, const engine::Vec3* fixedScale) {
  if (!target) return nullptr;
  TutorialMaskHandler* mask = scene::Widget::Create<TutorialMaskHandler>();
  if (!mask) return nullptr;
  engine::Object* o = mask->gameObject();
  o->transform().SetParent(&transform(), false);
  o->SetName("itemMask");
  const engine::Vec3 at = target->transform().position();
  o->transform().SetLocalPosition({at.x, at.y, -7});
  if (fixedScale) {
    o->transform().SetLocalScale(*fixedScale);
  } else {
    const scene::Bounds b = scene::Scene::GetBound(target);
    o->transform().SetLocalScale({std::max(b.size.x, 0.1f), std::max(b.size.y, 0.1f), 1});
  }
  mask->SetData(this);
  itemMasks.emplace_back(mask);
  return mask;
}

void TutorialPopupHandler::SetBoundBlocks(const std::vector<foundation::Point>& cells) {
  board::DashBound* b = bound.get();
  if (!b || cells.empty()) return;
  engine::Transform& t = b->transform();
  t.SetParent(maskRoot ? &maskRoot->transform() : nullptr, false);
  engine::Vec3 origin = board::Coordinate::PuzzleToWorld(foundation::Point{0, 0});
  origin.z = -2;
  t.SetLocalPosition(origin);
  t.SetLocalScale({1, 1, 1});
  b->blockScale = {board::Coordinate::sizeX, board::Coordinate::sizeY};
  b->SetBlockPositions(cells, false);
  b->AnimateTex();
}

void TutorialPopupHandler::SetBoundObject(engine::Object* target) {
  board::DashBound* b = bound.get();
  if (!b || !target) return;
  engine::Transform& t = b->transform();
  t.SetParent(&transform(), false);
  t.SetLocalScale({1, 1, 1});
  const engine::Vec3 at = target->transform().position();
  t.SetLocalPosition({at.x, at.y, -30});
  // The bounds' centre comes relative to the object already; taking the object's place
  // off it again would draw the frame that far from its target.
  const scene::Bounds box = scene::Scene::GetBound(target);
  const float w = box.size.x / 2 + 0.25f, h = box.size.y / 2 + 0.25f;
  b->SetRect({box.center.x - w, box.center.y - h, 2 * w, 2 * h});
  b->AnimateTex();
}

void TutorialPopupHandler::SetArrows(const std::vector<foundation::Point>& cells, int direction) {
  for (const foundation::Point& cell : cells) {
    TutorialArrowHandler* arrow = scene::Widget::Create<TutorialArrowHandler>();
    if (!arrow) return;
    engine::Object* o = arrow->gameObject();
    o->transform().SetParent(maskRoot ? &maskRoot->transform() : nullptr, false);
    o->SetName("itemArrow");
    o->transform().SetLocalEulerAngles({0, 0, direction == 1 ? 0.0f : 180.0f});
    engine::Vec3 at = board::Coordinate::PuzzleToWorld(
        foundation::Point{cell.x, direction == 1 ? cell.y + 1 : cell.y - 1});
    at.z = -2;
    o->transform().SetLocalPosition(at);
    arrow->SetData();
    tutorialArrows.emplace_back(arrow);
  }
}

void TutorialPopupHandler::StartFinger(engine::Vec3 at) {
  engine::Object* hand = finger.get();
  engine::Object* img = fingerImg.get();
  if (!hand || !img) return;
  // Over the cell, in front of the overlay's own mask.
  engine::Transform* parent = hand->transform().parent();
  engine::Vec3 local = parent ? parent->InverseTransformPoint(at) : at;
  local.z = -10;
  hand->transform().SetLocalPosition(local);
  hand->SetActive(true);
  img->transform().SetLocalScale({1, 1, 1});
  engine::tween::KillById(kFingerTween);
  engine::tween::DOScale(img->transform(), 0.8f, 0.5)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetId(kFingerTween)
      .SetTarget(img);
}

void TutorialPopupHandler::StopFinger() {
  TLSoundHelper::Play("button_click");
  if (finger) finger->SetActive(false);
  engine::tween::KillById(kFingerTween);
}

void TutorialPopupHandler::OnClickTouch(TutorialMaskHandler* mask) {
  if (!tutorial || !mask) return;
  if (tutorial->touchType == TutorialInfo::TouchType::BUTTON) {
    OnClickNext();
    return;
  }
  Finish(board::Coordinate::WorldToPuzzle(mask->transform().localPosition()), false);
}

void TutorialPopupHandler::OnClickNext() {
  Click();
  Finish(kNoCell, false);
}

void TutorialPopupHandler::Finish(foundation::Point cell, bool skipped) {
  Close(std::vector<std::any>{std::any(cell), std::any(skipped)});
}

}  // namespace game
