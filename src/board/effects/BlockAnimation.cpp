#include "src/board/effects/BlockAnimation.h"

#include <cmath>

#include "src/board/core/Coordinate.h"
#include "src/board/effects/BombCrashPoolHandler.h"
#include "src/board/effects/BroochCrashHandler.h"
#include "src/board/effects/CageCrashHandler.h"
#include "src/board/effects/ColorStoneSlabCrashHandler.h"
#include "src/board/effects/ComposesCrashHandler.h"
#include "src/board/effects/CubeBallCrashHandler.h"
#include "src/board/effects/CubeCrashPoolHandler.h"
#include "src/board/effects/DrillCrashHandler.h"
#include "src/board/effects/IceCrashHandler.h"
#include "src/board/effects/JamCrashHandler.h"
#include "src/board/effects/JamCreateHandler.h"
#include "src/board/effects/MagicBallCrashHandler.h"
#include "src/board/effects/MevilFingerHandler.h"
#include "src/board/effects/NormalCrashHandler.h"
#include "src/board/effects/RocketCrashHandler.h"
#include "src/board/effects/ShellCrashHandler.h"
#include "src/board/effects/StoneSlabCrashHandler.h"
#include "src/board/effects/TimeBombCrashHandler.h"
#include "src/board/effects/TimeBombOverHandler.h"
#include "src/board/effects/TrapPoolHandler.h"
#include "src/board/effects/TreasureChestCrashHandler.h"
#include "src/board/effects/WaterCrashHandler.h"
#include "src/board/effects/WoodCrashHandler.h"
#include "src/board/view/BonusTimeHandler.h"
#include "src/board/view/DustPoolHandler.h"
#include "src/board/view/MirrorPoolHandler.h"
#include "src/board/view/PouchPoolHandler.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TypeNames.h"
#include "src/foundation/pool/TLPool.h"
#include "src/scene/Widget.h"

namespace board {

namespace {

using engine::Vec3;

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

void Place(engine::Component* effect, Vec3 position, float scale, const char* name) {
  engine::Transform& t = effect->transform();
  t.SetPosition(position);
  t.SetLocalScale({scale, scale, scale});
  effect->gameObject()->SetName(name);
}

template <class T>
T* Made(Vec3 position, float scale, const char* name) {
  T* effect = scene::Widget::Create<T>();
  if (effect) Place(effect, position, scale, name);
  return effect;
}

// A pooled effect; an object of the pool without the expected player goes straight back,
// so a wrong template never leaves an object marked in use.
template <class T>
T* Taken(const char* pool, Vec3 position, float scale, const char* name) {
  engine::Object* o = TLPool::GetItem(pool);
  if (!o) return nullptr;
  T* effect = o->GetComponent<T>();
  if (!effect) {
    SvcPlatform::Diagnostics::Debugger::LogError("BlockAnimation: " + std::string(pool) + " has no " +
                                                 foundation::FullTypeName<T>());
    TLPool::Abandon(o);
    return nullptr;
  }
  Place(effect, position, scale, name);
  return effect;
}

float BlockScale() { return BlockAnimation::blockSize * Coordinate::sizeX; }

}  // namespace

void BlockAnimation::NormalCrash(Vec3 position, BlockColor color) {
  if (auto* e = Made<NormalCrashHandler>(position, BlockScale(), "normalCrush")) e->Play(color);
}

void BlockAnimation::TimeBombCrash(Vec3 position, BlockColor color) {
  if (auto* e = Made<TimeBombCrashHandler>(position, BlockScale(), "timeBombCrush")) e->Play(color);
}

void BlockAnimation::BroochCrash(Vec3 position, bool isSound) {
  if (auto* e = Made<BroochCrashHandler>(position, BlockScale(), "broochCrush")) e->Play(isSound);
}

void BlockAnimation::CageCrash(Vec3 position) {
  if (auto* e = Made<CageCrashHandler>(position, BlockScale(), "cageCrush")) e->Play();
}

void BlockAnimation::ColorStoneSlabCrash(Vec3 position, BlockColor color) {
  if (auto* e = Made<ColorStoneSlabCrashHandler>(position, BlockScale(), "colorStoneSlabCrash")) e->Play(color);
}

void BlockAnimation::StoneSlabCrash(Vec3 position, int32_t life) {
  if (auto* e = Made<StoneSlabCrashHandler>(position, BlockScale(), "stoneSlabCrash")) e->Play(life);
}

void BlockAnimation::BombCrash(Vec3 position, BlockItem itemType) {
  if (auto* e = Taken<BombCrashPoolHandler>("BombCrashPool", position, BlockScale(), "bombCrashCrush"))
    e->Play(itemType);
}

void BlockAnimation::RocketCrash(foundation::Point point, Vec3 position, BlockItem itemType, bool useItem) {
  if (auto* e = Made<RocketCrashHandler>(position, BlockScale(), "rocketCrash")) e->Play(point, itemType, useItem);
}

void BlockAnimation::DrillCrash(Vec3 position) {
  auto* e = Made<DrillCrashHandler>(position, BlockScale(), "drillCrash");
  if (!e) return;
  // Struck from the left half of the board, the hammer swings the other way.
  e->transform().SetLocalEulerAngles(position.x < 0 ? Vec3{0, 180, 0} : Vec3{0, 0, 0});
  e->Play();
}

void BlockAnimation::MagicBallCrash(Vec3 position) {
  if (auto* e = Made<MagicBallCrashHandler>(position, BlockScale(), "magicBallCrash")) e->Play();
}

void BlockAnimation::ShellCrash(Vec3 position, const std::string& soundName) {
  if (auto* e = Made<ShellCrashHandler>(position, BlockScale(), "shellCrash")) e->Play(soundName);
}

void BlockAnimation::WaterCrash(Vec3 position) {
  if (auto* e = Made<WaterCrashHandler>(position, BlockScale(), "waterCrash")) e->Play();
}

void BlockAnimation::TreasureChestCrash(Vec3 position, const std::string& soundName) {
  if (auto* e = Made<TreasureChestCrashHandler>(position, BlockScale(), "treasureChestCrash")) e->Play(soundName);
}

void BlockAnimation::IceCrash(Vec3 position) {
  if (auto* e = Made<IceCrashHandler>(position, BlockScale(), "iceCrash")) e->Play();
}

void BlockAnimation::CubeCrash(Vec3 cubePos, Vec3 targetPos, float delay) {
  engine::Object* o = TLPool::GetItem("CubeCrashPool");
  if (!o) return;
  auto* beam = o->GetComponent<CubeCrashPoolHandler>();
  if (!beam) {
    SvcPlatform::Diagnostics::Debugger::LogError("BlockAnimation: CubeCrashPool has no board.CubeCrashPoolHandler");
    TLPool::Abandon(o);
    return;
  }
  engine::Transform& t = beam->transform();
  t.SetPosition({cubePos.x, cubePos.y, cubePos.z - 9});
  const double angle = std::atan2(cubePos.y - targetPos.y, cubePos.x - targetPos.x) * kDegrees;
  t.SetLocalEulerAngles({0, 0, static_cast<float>(angle + 90)});
  const Vec3 k = t.localScale();
  t.SetLocalScale({0, 0, 0});
  o->SetName("cubeCrash");
  const float length = std::hypot(cubePos.x - targetPos.x, cubePos.y - targetPos.y);
  beam->Play({k.x, length, k.z}, delay);

  auto* ball = scene::Widget::Create<CubeBallCrashHandler>();
  if (!ball) return;
  ball->transform().SetPosition({targetPos.x, targetPos.y, -9});
  ball->gameObject()->SetName("cubeBallAnimation");
  ball->Play(delay);
}

void BlockAnimation::PouchCrash(Vec3 position, engine::Object* pouch) {
  if (auto* e = Taken<PouchPoolHandler>("PouchPool", position, BlockScale(), "pouchCrash")) e->Play(pouch);
}

void BlockAnimation::WoodCrush(Vec3 position) {
  if (auto* e = Made<WoodCrashHandler>(position, BlockScale(), "woodCrush")) e->Play(true);
}

void BlockAnimation::TimeBombOver(Vec3 position) {
  if (auto* e = Made<TimeBombOverHandler>(position, BlockScale(), "timeBombOver")) e->Play();
}

void BlockAnimation::BonusTime(Vec3 startPosition, Vec3 endPosition) {
  if (auto* e = Made<BonusTimeHandler>(startPosition, BlockScale(), "bonusTime")) e->Play(startPosition, endPosition);
}

void BlockAnimation::MirrorChange(Vec3 position, engine::Object* mirrorObj, bool isShowMouse) {
  if (auto* e = Taken<MirrorPoolHandler>("MirrorPool", position, BlockScale(), "mirrorChange"))
    e->Play(mirrorObj, isShowMouse);
  else if (mirrorObj)
    mirrorObj->SetActive(true);  // nothing will play the switch: the mirror must not stay hidden
}

void BlockAnimation::TrapChange(Vec3 position, engine::Object* trapObj, bool isOpen) {
  if (auto* e = Taken<TrapPoolHandler>("TrapPool", position, layerSize * Coordinate::sizeX, "trapChange"))
    e->Play(trapObj, isOpen);
}

void BlockAnimation::DustChange(Vec3 startPosition, Vec3 endPosition) {
  if (auto* e = Taken<DustPoolHandler>("DustPool", startPosition, Coordinate::sizeX, "dustChange"))
    e->Play(startPosition, endPosition);
}

void BlockAnimation::JamCrash(Vec3 position) {
  if (auto* e = Made<JamCrashHandler>(position, Coordinate::sizeX, "jamCrash")) e->Play();
}

void BlockAnimation::JamCreate(Vec3 position) {
  if (auto* e = Made<JamCreateHandler>(position, Coordinate::sizeX, "jamCreate")) e->Play();
}

void BlockAnimation::ComposesCrash(Vec3 position) {
  const Vec3 at{position.x, position.y, std::floor(position.z) - 10};
  if (auto* e = Made<ComposesCrashHandler>(at, BlockScale(), "composesCrash")) e->Play();
}

void BlockAnimation::MevilTouch(Vec3 position) {
  if (auto* e = Made<MevilFingerHandler>(position, 1, "mevilFinger")) e->Play();
}

}  // namespace board
