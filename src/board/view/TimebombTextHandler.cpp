#include "src/board/view/TimebombTextHandler.h"

#include <string>

namespace board {

void TimebombTextHandler::SetData(int32_t count) {
  if (!text) return;
  text->text = std::to_string(count);
  text->SetColor(count <= 5 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 0, 1));
}

}  // namespace board
