#include "src/board/view/BroochHandler.h"

namespace board {

const std::map<BlockColor, int32_t> BroochHandler::broochIndex = {
    {BlockColor::RED, 0},   {BlockColor::YELLOW, 1}, {BlockColor::GREEN, 2},
    {BlockColor::BLUE, 3},  {BlockColor::PINK, 4},   {BlockColor::ORANGE, 5},
};

namespace {
engine::Ref<engine::Object> Gem(const std::vector<engine::Ref<engine::Object>>& layout, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < layout.size() ? layout[i] : engine::Ref<engine::Object>();
}
void HideAll(const std::vector<engine::Ref<engine::Object>>& layout) {
  for (const auto& gem : layout)
    if (gem) gem->SetActive(false);
}
}  // namespace

void BroochHandler::SetData(int32_t value) {
  life = value;
  // Slots beyond the six colours can never be filled; a life past 5 only sizes the list.
  currentBrooch.assign(life >= 0 ? static_cast<size_t>(life) + 1 : 0, {});
  isClear.fill(false);
  for (int32_t i = 0; i <= life && static_cast<size_t>(i) < currentBrooch.size(); ++i) {
    if (life == 4) currentBrooch[i] = Gem(brooch4, i);
    else if (life == 3) currentBrooch[i] = Gem(brooch3, i);
  }
  HideAll(brooch3);
  HideAll(brooch4);
}

bool BroochHandler::SetColor(BlockColor color) {
  auto it = broochIndex.find(color);
  if (it == broochIndex.end()) return false;
  const int32_t i = it->second;
  if (i > life || static_cast<size_t>(i) >= currentBrooch.size()) return false;
  engine::Object* gem = currentBrooch[i].get();
  if (!gem || gem->activeSelf()) return false;
  gem->SetActive(true);
  isClear[i] = true;
  return true;
}

bool BroochHandler::IsFullColor() const {
  for (int32_t i = 0; i <= life; ++i)
    if (static_cast<size_t>(i) >= isClear.size() || !isClear[i]) return false;
  return true;
}

void BroochHandler::SetFullColor() {
  for (const auto& gem : currentBrooch)
    if (gem) gem->SetActive(true);
}

}  // namespace board
