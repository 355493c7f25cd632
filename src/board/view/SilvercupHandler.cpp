#include "src/board/view/SilvercupHandler.h"

#include "src/foundation/sound/TLSoundHelper.h"

namespace board {

void SilvercupHandler::SetData(int32_t value) {
  life = value;
  DoDataExchange();
}

void SilvercupHandler::DoDataExchange() {
  if (life <= 8) SvcModule::TLSound::TLSoundHelper::Play("silvercups", false, 1.0f);
  for (size_t i = 0; i < cups.size(); ++i)
    if (engine::Object* cup = cups[i].get()) cup->SetActive(i == 0 || static_cast<int64_t>(life) >= static_cast<int64_t>(i));
}

}  // namespace board
