#include "src/game/autoplay/ShellForPlay.h"

#include "engine/core/Object.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/view/ViewTemplates.h"
#include "src/game/scenes/Root.h"

namespace game {

GameShell* BuildShellForPlay() {
  board::ViewTemplates::Register();
  board::OutlineTemplates::Register();
  board::EffectTemplates::Register();
  Root::SetPostfix("MASTER");
  GameShell::BuildPlayScene();
  engine::Object* scene = engine::Object::Find("PlayScene");
  return scene ? scene->GetComponent<GameShell>() : nullptr;
}

}  // namespace game
