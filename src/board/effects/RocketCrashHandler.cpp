#include "src/board/effects/RocketCrashHandler.h"

#include "engine/tween/TweenFactories.h"
#include "src/board/core/Coordinate.h"

namespace board {

namespace {

namespace tw = engine::tween;

void Place(const engine::Ref<engine::ParticleEmitter>& p, engine::Vec3 at) {
  if (p) p->transform().SetPosition(at);
}

void Sweep(const engine::Ref<engine::ParticleEmitter>& p, engine::Vec3 by) {
  if (p) tw::DOMove(p->transform(), p->transform().position() + by, 1.0);
}

void Fire(const engine::Ref<engine::ParticleEmitter>& p, float startSize) {
  if (!p) return;
  p->startSize = startSize;
  p->Play();
}

}  // namespace

void RocketCrashHandler::Play(foundation::Point point, BlockItem type, bool useItem) {
  engine::StartRoutine(this, StartAnimation(point, type, useItem));
}

engine::Routine RocketCrashHandler::StartAnimation(foundation::Point point, BlockItem type, bool useItem) {
  engine::Ref<WidgetEffect> self(this);
  PlaySound("firerocket");
  const engine::Vec3 p = transform().position();
  const float sx = Coordinate::sizeX, sy = Coordinate::sizeY;
  const engine::Vec3 colStart{p.x, p.y - sy * static_cast<float>(point.y + 2), p.z};
  const engine::Vec3 rowStart{p.x - sx * static_cast<float>(point.x + 2), p.y, p.z};
  Place(particle_col, colStart);
  Place(particle_item_col, colStart);
  Place(particle_row, rowStart);
  Place(particle_item_row, rowStart);
  Sweep(particle_col, {0, kSweepCells * sy, 0});
  Sweep(particle_item_col, {0, kSweepCells * sy, 0});
  Sweep(particle_row, {kSweepCells * sx, 0, 0});
  Sweep(particle_item_row, {kSweepCells * sx, 0, 0});

  if (useItem && type == BlockItem::COL) Fire(particle_item_col, kStartSize);
  if (useItem && type == BlockItem::ROW) Fire(particle_item_row, kStartSize);
  switch (type) {
    case BlockItem::COL:
      Fire(particle_col, kStartSize);
      break;
    case BlockItem::ROW:
      Fire(particle_row, kStartSize);
      break;
    case BlockItem::COLROW:
      Fire(particle_col, kStartSize);
      Fire(particle_row, kStartSize);
      break;
    case BlockItem::BIGCOLROW:
      Fire(particle_col, kBigStartSize);
      Fire(particle_row, kBigStartSize);
      break;
    default:
      break;
  }
  co_await engine::WaitSeconds(1.5);
  Finish(self, "RocketCrashHandler == null");
}

}  // namespace board
