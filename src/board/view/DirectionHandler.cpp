#include "src/board/view/DirectionHandler.h"

#include "src/board/core/BoardTypes.h"

namespace board {

void DirectionHandler::SetData(const Data::DirectionInfo& value) {
  info = value;
  DoDataExchange();
}

void DirectionHandler::DoDataExchange() {
  if (up) up->SetActive(false);
  if (down) down->SetActive(false);
  const auto direction = static_cast<DirectionType>(info.directionType);
  if (direction == DirectionType::DOWN && down) down->SetActive(true);
  if (direction == DirectionType::UP && up) up->SetActive(true);
}

}  // namespace board
