#include "src/board/view/BlockHandler.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "src/board/core/BlockKind.h"
#include "src/board/core/BlockSpriteName.h"
#include "src/board/view/BroochHandler.h"
#include "src/board/view/ChameleonHandler.h"
#include "src/board/view/ChildWidget.h"
#include "src/board/view/MirrorPoolHandler.h"
#include "src/board/view/PotionHandler.h"
#include "src/board/view/PouchPoolHandler.h"
#include "src/board/view/SilvercupHandler.h"
#include "src/board/view/SpecialGlowHandler.h"
#include "src/board/view/TimebombTextHandler.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/pool/TLPool.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board {

namespace tw = engine::tween;
using SvcModule::TLSound::TLSoundHelper;

namespace {

bool TakesRandomColor(const Data::BlockInfo& info) {
  switch (static_cast<BlockType>(info.blockType)) {
    case BlockType::NORMAL:
    case BlockType::WATER:
      return true;
    case BlockType::BLOCKER:
      switch (static_cast<BlockBlocker>(info.detailType)) {
        case BlockBlocker::TIMEBOMB: case BlockBlocker::MAGICPOT: case BlockBlocker::CHAMELEON:
        case BlockBlocker::COLORSTONESLAB: case BlockBlocker::BUTTERFLY:
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

// Fall speed grows by `g` each 1/60 s, as the motion was first tuned at 60 frames a second;
// computed from elapsed time so that every frame rate lands at the same moment.
float FallDrop(float g, float t) { return g * (60.0f * t * t + t) * 0.5f; }

}  // namespace

void BlockHandler::Awake() {
  if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
  if (!blockRenderer) blockRenderer = sprite.get();
  if (!touchCollider) touchCollider = GetComponent<engine::BoxCollider>();
}

void BlockHandler::SetData(engine::Object* receiver, Point cell, const Data::BlockInfo& record,
                           const std::vector<int32_t>& weights, bool edit) {
  parent = receiver;
  point = cell;
  info = record;
  rate = weights;
  isEdit = edit;
  movePoint = point;
  DoDataExchange();
}

void BlockHandler::DoDataExchange() {
  // 1. In the editor the view takes no taps and its widgets sit nearer the camera.
  if (isEdit && touchCollider) touchCollider->SetEnabled(false);
  const engine::Vec3 place{0, 0, isEdit ? -0.5f : -0.1f};

  // 2. No preview shown yet.
  statusChange = BlockStatusChange::NONE;

  // 3. A colour still to be drawn is drawn from the weights.
  if (!isEdit && static_cast<BlockColor>(info.blockColor) == BlockColor::RANDOM && TakesRandomColor(info))
    SetRandomColor(false);

  // 4-8. The widgets some kinds carry.
  ExchangeWidgets(place);

  // 9-10. Pouches and mirrors are drawn by their pooled animations.
  ExchangePooled();

  // 11. What the view shows.
  ExchangePicture();
}

void BlockHandler::ExchangeWidgets(engine::Vec3 place) {
  const bool isTimebomb = IsBlocker(info, BlockBlocker::TIMEBOMB);
  if (TimebombTextHandler* counter = KeepWidget(*this, isTimebomb, timebombText, place)) counter->SetData(info.blockLife);
  if (isTimebomb) StartShakeAnimation(info.blockLife);
  else StopShakeAnimation();

  if (BroochHandler* gems = KeepWidget(*this, IsBlocker(info, BlockBlocker::BROOCH), brooch, place))
    gems->SetData(info.blockLife);

  // A chameleon rebuilt later takes another colour than the one it has.
  const bool hadChameleon = static_cast<bool>(chameleon);
  if (KeepWidget(*this, IsBlocker(info, BlockBlocker::CHAMELEON), chameleon, place) && hadChameleon && !isEdit)
    SetRandomColor(true);

  KeepWidget(*this, TypeOf(info) == BlockType::WATER, potion, place);

  if (SilvercupHandler* cups = KeepWidget(*this, IsBlocker(info, BlockBlocker::CRYSTAL), silvercup, place))
    cups->SetData(info.blockLife);
}

namespace {

// A pooled animation of the view: taken from its pool when missing and placed on the view
// at the view's animation size.
template <class T>
T* KeepPooled(BlockHandler& view, engine::Ref<T>& pooled, const char* pool) {
  if (!pooled) {
    pooled = TLPool::GetItem<T>(pool);
    if (!pooled) return nullptr;
    engine::Transform& t = pooled->transform();
    t.SetParent(&view.transform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({view.blockSize, view.blockSize, view.blockSize});
  }
  return pooled.get();
}

// Pooled animations go back to their pool, never destroyed.
template <class T>
void GiveBack(engine::Ref<T>& pooled) {
  T* given = pooled.get();
  pooled.reset();
  if (!given) return;
  given->transform().SetParent(nullptr, true);
  TLPool::Abandon(given->gameObject());
}

}  // namespace

void BlockHandler::ExchangePooled() {
  if (IsBlocker(info, BlockBlocker::POUCH)) {
    if (PouchPoolHandler* pouch = KeepPooled(*this, pouchSkeleton, "PouchPool")) pouch->SetData();
    if (blockRenderer) blockRenderer->SetEnabled(false);
  } else {
    GiveBack(pouchSkeleton);
  }

  if (IsMirror()) {
    if (MirrorPoolHandler* mirror = KeepPooled(*this, mirrorSkeleton, "MirrorPool")) mirror->SetData(BlockerOf(info));
    if (blockRenderer) blockRenderer->SetEnabled(false);
  } else {
    GiveBack(mirrorSkeleton);
  }
}

void BlockHandler::ExchangePicture() {
  if (IsBlocker(info, BlockBlocker::CRYSTALNEIGHBOR)) {
    // The crystal's own view draws all four of its cells.
    gameObject()->SetActive(false);
    if (blockRenderer) blockRenderer->SetEnabled(true);
    return;
  }
  gameObject()->SetActive(true);
  // The pooled animation is the picture of a pouch or a mirror.
  if (IsBlocker(info, BlockBlocker::POUCH) || IsMirror()) return;
  if (sprite) {
    sprite->SetSprite(BlockSpriteName::GetBlockName(info));
    // A crystal's tray covers its cell and the three neighbour cells above and to the right.
    sprite->anchor = IsBlocker(info, BlockBlocker::CRYSTAL) ? engine::Vec2{0.25f, 0.25f} : engine::Vec2{0.5f, 0.5f};
  }
  if (blockRenderer) blockRenderer->SetEnabled(true);
}

bool BlockHandler::IsMirror() const {
  return IsBlocker(info, BlockBlocker::MIRRORON) || IsBlocker(info, BlockBlocker::MIRROROFF);
}

void BlockHandler::InitState() { statusChange = BlockStatusChange::NONE; }

void BlockHandler::SetState(BlockItem state) {
  const auto type = static_cast<BlockType>(info.blockType);
  if (type == BlockType::NORMAL || IsBlocker(info, BlockBlocker::CHAMELEON)) {
    if (sprite) sprite->SetSprite(BlockSpriteName::GetStateName(state, info));
    DestroyWidget(specialGlow);
  } else if (type == BlockType::ITEM && state == BlockItem::COLROW) {
    if (!specialGlow) specialGlow = AttachWidget<SpecialGlowHandler>(*this, {0, 0, 1});
  } else {
    DestroyWidget(specialGlow);
  }
  statusChange = BlockStatusChange::CHANGE;
}

void BlockHandler::SetRandomColor(bool isExclude) {
  std::vector<int64_t> weights(rate.begin(), rate.end());
  // A colour that is still RANDOM has no entry to leave out.
  const int32_t current = info.blockColor - 1;
  if (isExclude && current >= 0 && static_cast<size_t>(current) < weights.size()) weights[current] = 0;
  int64_t sum = 0;
  for (int64_t w : weights) sum += w;
  if (sum < 1) return;
  if (sum >= std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max() - 1;
  const int64_t r = engine::Random::Range(1, static_cast<int>(sum) + 1);
  int64_t total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    total += weights[i];
    if (total >= r) {
      info.blockColor = static_cast<int32_t>(i) + 1;
      return;
    }
  }
}

void BlockHandler::StartShakeAnimation(int32_t life) {
  tw::CompleteTarget(gameObject());
  tw::KillTarget(gameObject());
  transform().SetLocalEulerAngles({0, 0, 0});
  if (life > 5 || isEdit) {
    StopShakeAnimation();
    return;
  }
  tw::DOLocalRotate(gameObject(), {0, 0, 15}, 1.0)
      .SetEase(tw::Ease::OutElastic, 0.1, 0.15)
      .SetLoops(-1, tw::LoopType::Restart)
      .From();
}

void BlockHandler::StopShakeAnimation() {
  tw::CompleteTarget(gameObject());
  tw::KillTarget(gameObject());
}

bool BlockHandler::SetBroochColor(BlockColor color) {
  if (!IsBlocker(info, BlockBlocker::BROOCH) || !brooch) return false;
  return brooch->SetColor(color);
}

bool BlockHandler::IsDestroyBrooch() {
  if (!IsBlocker(info, BlockBlocker::BROOCH) || !brooch) return false;
  return brooch->IsFullColor();
}

std::string BlockHandler::TweenId() const {
  const engine::SpriteRenderer* s = sprite.get();
  return s ? std::to_string(s->gameObject()->GetInstanceID()) : std::string();
}

void BlockHandler::StartHintAnimation() {
  engine::SpriteRenderer* s = sprite.get();
  if (!s) return;
  const std::string id = TweenId();
  tw::CompleteById(id);
  s->SetColor(engine::Color::white());
  tw::Sequence seq = tw::DOSequence();
  seq.SetId(id);
  seq.Append(tw::DOColor(s, {0.5f, 0.5f, 0.5f, 1}, 0.3));
  seq.Append(tw::DOColor(s, engine::Color::white(), 0.3));
  seq.SetLoops(3, tw::LoopType::Yoyo);
}

void BlockHandler::StopHintAnimation() {
  engine::SpriteRenderer* s = sprite.get();
  if (!s) return;
  tw::CompleteById(TweenId());
  s->SetColor(engine::Color::white());
}

void BlockHandler::SetDownColor() {
  engine::SpriteRenderer* s = sprite.get();
  if (!s) return;
  s->SetColor(engine::Color::white());
  tw::Sequence seq = tw::DOSequence();
  seq.SetId(TweenId());
  seq.Append(tw::DOColor(s, {0.65f, 0.65f, 0.65f, 1}, 0.3));
}

void BlockHandler::SetUpColor() {
  engine::SpriteRenderer* s = sprite.get();
  if (!s) return;
  tw::CompleteById(TweenId());
  s->SetColor(engine::Color::white());
}

void BlockHandler::SendTap(const char* message) {
  if (status == BlockStatus::DESTROY) return;
  engine::Object* receiver = parent.get();
  if (!receiver) {
    SvcPlatform::Diagnostics::Debugger::LogError(std::string("BlockHandler.") + message +
                                                 " : no receiver for the tap");
    return;
  }
  receiver->SendMessage(message, this, engine::SendMessageOptions::RequireReceiver);
}

void BlockHandler::TouchDownBlock(engine::UIItem*) { SendTap("TouchDownBlock"); }
void BlockHandler::TouchUpBlock(engine::UIItem*) { SendTap("TouchUpBlock"); }
void BlockHandler::TouchBlock(engine::UIItem*) { SendTap("TouchBlock"); }

void BlockHandler::BoosterAnimation() {
  TLSoundHelper::Play("specialshow", false, 1.0f);
  const engine::Vec3 s = transform().localScale();
  transform().SetLocalScale({2, 2, 2});
  tw::DOScale(gameObject(), s, 0.3);
  if (engine::SpriteRenderer* spr = sprite.get()) {
    spr->SetColor({1, 1, 1, 0.5f});
    tw::DOColor(spr, engine::Color::white(), 0.3);
  }
}

void BlockHandler::Destroy() {
  GiveBack(mirrorSkeleton);
  GiveBack(pouchSkeleton);
}

float BlockHandler::Depth() const {
  const float e = static_cast<BlockType>(info.blockType) == BlockType::ITEM ? -3.0f : 0.0f;
  return e - 0.5f - 0.01f * static_cast<float>(movePoint.y);
}

engine::Routine BlockHandler::CoStartMove(MoveDirectionType type, std::function<void()> onComplete) {
  return CoMove(engine::Ref<BlockHandler>(this), type, std::move(onComplete));
}

engine::Routine BlockHandler::CoMove(engine::Ref<BlockHandler> self, MoveDirectionType type,
                                     std::function<void()> onComplete) {
  if (!self) co_return;
  self->BeginMove(type);
  while (self && self->moveType != MoveDirectionType::NONE) co_await engine::NextFrame();
  // A view destroyed in mid-move never lands; there is nothing left to report on.
  if (!self) co_return;
  if (onComplete) onComplete();
}

void BlockHandler::BeginMove(MoveDirectionType type) {
  tw::CompleteTarget(gameObject());
  if (type == MoveDirectionType::DOWN) g = -1.5f;
  else if (type == MoveDirectionType::UP) g = 1.0f;
  time = 0;
  const float y = transform().localPosition().y;
  const float targetY = Coordinate::PuzzleToWorld(movePoint).y;
  bounceOffset = 0.03f * std::fabs(y - targetY);
  moveStartY_ = y;
  moveType = type;
  // A move heading away from its target would never reach it and would hold the turn up
  // for good: it lands on the spot instead.
  if ((type == MoveDirectionType::DOWN && targetY > y) || (type == MoveDirectionType::UP && targetY < y)) Land();
}

void BlockHandler::Update() {
  if (moveType == MoveDirectionType::NONE) return;
  time += engine::Time::deltaTime();
  const engine::Vec3 at = transform().localPosition();
  const float y = moveStartY_ + FallDrop(g, time);
  const float targetY = Coordinate::PuzzleToWorld(movePoint).y;
  const bool landed = (moveType == MoveDirectionType::DOWN && targetY > y) ||
                      (moveType == MoveDirectionType::UP && targetY < y);
  if (landed) {
    Land();
    return;
  }
  transform().SetLocalPosition({at.x, y, Depth()});
}

void BlockHandler::Land() {
  const engine::Vec3 target = Coordinate::PuzzleToWorld(movePoint);
  const MoveDirectionType landedType = moveType;
  transform().SetLocalPosition({target.x, target.y, Depth()});
  moveType = MoveDirectionType::NONE;
  BlockBounce(bounceOffset, landedType == MoveDirectionType::UP ? 0.6f : 0.4f);
  TLSoundHelper::Play("stack", false, 1.0f);
}

void BlockHandler::BlockBounce(float offsetY, float period, const std::optional<std::string>& tweenId) {
  tw::CompleteTarget(gameObject());
  const engine::Vec3 p = transform().position();
  const engine::Vec3 up{0, offsetY, 0};
  tw::Tween bounce = tw::DOPath(gameObject(), {p, p + up, p, p + up / 3.0f, p}, period, tw::PathType::Linear, 10);
  if (tweenId) bounce.SetId(*tweenId);
}

}  // namespace board
