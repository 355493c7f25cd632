#include "src/platform/cheatpad/CheatView.h"

#include "src/foundation/pool/TLPool.h"
#include "src/platform/cheatpad/CheatManager.h"
#include "src/platform/cheatpad/CheatPadElement.h"
#include "src/platform/cheatpad/FormKit.h"

namespace platform {

void CheatView::OnEnable() {
  engine::Object* parent = cheatParent ? cheatParent.get() : gameObject();
  for (const CheatInfo& info : CheatManager::Instance().GetCheatInfos()) {
    auto* button = TLPool::GetItem<CheatPadButton>("CheatPadButton", parent);
    if (!button) continue;
    formkit::Adopt(button->gameObject());
    button->Initialize(info);
    buttons.emplace_back(button);
  }
}

void CheatView::OnDisable() {
  for (auto& b : buttons)
    if (CheatPadButton* button = b.get()) TLPool::Abandon(button->gameObject());
  buttons.clear();
}

}  // namespace platform
