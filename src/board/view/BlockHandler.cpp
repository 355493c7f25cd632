#include "src/board/view/BlockHandler.h"

namespace board {

void BlockHandler::Awake() {}
void BlockHandler::Update() {}
void BlockHandler::SetData(engine::Object* p, Point pt, const Data::BlockInfo& i, const std::vector<int32_t>& r,
                           bool edit) {
  parent = p;
  point = pt;
  movePoint = pt;
  info = i;
  rate = r;
  isEdit = edit;
  DoDataExchange();
}
void BlockHandler::DoDataExchange() { statusChange = BlockStatusChange::NONE; }
void BlockHandler::InitState() { statusChange = BlockStatusChange::NONE; }
void BlockHandler::SetState(BlockItem) { statusChange = BlockStatusChange::CHANGE; }
void BlockHandler::SetRandomColor(bool) {}
void BlockHandler::StartShakeAnimation(int32_t) {}
void BlockHandler::StopShakeAnimation() {}
bool BlockHandler::SetBroochColor(BlockColor) { return false; }
bool BlockHandler::IsDestroyBrooch() { return false; }
void BlockHandler::StartHintAnimation() {}
void BlockHandler::StopHintAnimation() {}
void BlockHandler::SetDownColor() {}
void BlockHandler::SetUpColor() {}
void BlockHandler::TouchDownBlock(engine::UIItem*) {}
void BlockHandler::TouchUpBlock(engine::UIItem*) {}
void BlockHandler::TouchBlock(engine::UIItem*) {}
void BlockHandler::BoosterAnimation() {}
void BlockHandler::Destroy() {}
engine::Routine BlockHandler::CoStartMove(MoveDirectionType, std::function<void()> onComplete) {
  if (onComplete) onComplete();
  co_return;
}
void BlockHandler::BlockBounce(float, float, const std::string*) {}
std::string BlockHandler::TweenId() const { return {}; }
void BlockHandler::SendTap(const char*) {}
void BlockHandler::Land(engine::Vec3, float) {}
float BlockHandler::Depth() const { return 0; }

}  // namespace board
