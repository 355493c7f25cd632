#pragma once
// The view of one board block: its sprite, the widgets some blockers carry, its fall or
// rise to a new cell with a small landing bounce, the hint blink and the press darkening.
// It owns no game rule: taps go to `parent` by message name and the board decides.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/core/Coordinate.h"
#include "src/foundation/data/CellInfo.h"
#include "src/foundation/toolkit/Point.h"
#include "src/scene/IWidget.h"

namespace engine {
class SpriteRenderer;
class BoxCollider;
class Renderer;
class UIItem;
}  // namespace engine

namespace board {

class PouchPoolHandler;
class MirrorPoolHandler;
class TimebombTextHandler;
class BroochHandler;
class ChameleonHandler;
class SilvercupHandler;
class PotionHandler;
class SpecialGlowHandler;

class BlockHandler : public engine::Component, public scene::IWidget {
 public:
  Point point;
  Point movePoint;
  Data::BlockInfo info;
  std::vector<int32_t> rate;  // colour weights, entry c - 1 for colour c
  engine::Ref<engine::Object> parent;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::BoxCollider> touchCollider;
  engine::Ref<engine::Renderer> blockRenderer;
  engine::Ref<PouchPoolHandler> pouchSkeleton;
  engine::Ref<MirrorPoolHandler> mirrorSkeleton;
  BlockStatusChange statusChange = BlockStatusChange::NONE;
  BlockStatus status = BlockStatus::NONE;
  BlockAction action = BlockAction::ACTION;
  bool isEdit = false;
  engine::Ref<TimebombTextHandler> timebombText;
  engine::Ref<BroochHandler> brooch;
  engine::Ref<ChameleonHandler> chameleon;
  engine::Ref<SilvercupHandler> silvercup;
  engine::Ref<PotionHandler> potion;
  engine::Ref<SpecialGlowHandler> specialGlow;
  float g = -0.1f;
  float time = 0.0f;
  float bounceOffset = 0.0f;
  float blockSize = 0.85f;
  MoveDirectionType moveType = MoveDirectionType::NONE;

  void Awake() override;
  void Update() override;

  void SetData(engine::Object* parent, Point point, const Data::BlockInfo& info, const std::vector<int32_t>& rate,
               bool isEdit);
  void DoDataExchange() override;
  void InitState();
  void SetState(BlockItem state);
  void SetRandomColor(bool isExclude);
  void StartShakeAnimation(int32_t life);
  void StopShakeAnimation();
  bool SetBroochColor(BlockColor color);
  bool IsDestroyBrooch();
  void StartHintAnimation();
  void StopHintAnimation();
  void SetDownColor();
  void SetUpColor();
  void TouchDownBlock(engine::UIItem* item);
  void TouchUpBlock(engine::UIItem* item);
  void TouchBlock(engine::UIItem* item);
  void BoosterAnimation();
  // Gives the pooled animations back; the board calls it before destroying the view.
  void Destroy();
  // Falls or rises toward `movePoint`; ends (after `onComplete`) in the frame it lands.
  engine::Routine CoStartMove(MoveDirectionType moveType, std::function<void()> onComplete);
  void BlockBounce(float offsetY, float period, const std::optional<std::string>& tweenId = std::nullopt);

  // The id shared by the hint blink and the press darkening: the sprite object's
  // instance number; empty when there is no sprite.
  std::string TweenId() const;

 private:
  static engine::Routine CoMove(engine::Ref<BlockHandler> self, MoveDirectionType moveType,
                                std::function<void()> onComplete);
  void BeginMove(MoveDirectionType type);
  void Land();
  void SendTap(const char* message);
  float Depth() const;
  // The steps of the rebuild.
  void ExchangeWidgets(engine::Vec3 place);
  void ExchangePooled();
  void ExchangePicture();
  bool IsMirror() const;
  float moveStartY_ = 0.0f;  // local y when the current move began
};

}  // namespace board
