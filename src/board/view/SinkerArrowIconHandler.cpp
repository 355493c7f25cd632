#include "src/board/view/SinkerArrowIconHandler.h"

#include "engine/tween/Tween.h"

namespace board {

namespace tw = engine::tween;

std::string SinkerArrowIconHandler::BobId(const engine::SpriteRenderer* sprite) {
  return sprite ? std::to_string(sprite->gameObject()->GetInstanceID()) : std::string();
}

void SinkerArrowIconHandler::Stop() {
  if (up) {
    tw::KillById(BobId(up.get()));
    up->transform().SetLocalPosition({0, kUpY, 0});
  }
  if (down) {
    tw::KillById(BobId(down.get()));
    down->transform().SetLocalPosition({0, kDownY, 0});
  }
}

void SinkerArrowIconHandler::SetData(BlockSinkerDirection sinkerDirection) {
  if (sinkerDirection == BlockSinkerDirection::NONE) return;
  const bool isUp = sinkerDirection == BlockSinkerDirection::UP;
  if (up) up->gameObject()->SetActive(isUp);
  if (down) down->gameObject()->SetActive(!isUp);
  Stop();
  engine::SpriteRenderer* arrow = isUp ? up.get() : down.get();
  if (!arrow) return;
  const float y = arrow->transform().localPosition().y;
  Play(arrow, isUp ? y + kBob : y - kBob);
}

void SinkerArrowIconHandler::Play(engine::SpriteRenderer* sprite, float positionY) {
  if (!sprite) return;
  tw::DOLocalMove(sprite->gameObject(), {0, positionY, 0}, 1.0)
      .SetLoops(-1, tw::LoopType::Yoyo)
      .SetId(BobId(sprite));
}

}  // namespace board
