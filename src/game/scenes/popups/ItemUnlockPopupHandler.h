#pragma once
// "ItemUnlockPopup": a new in-level item is available. Parameter the item (UseItem).
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/board/core/BoardTypes.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class ItemUnlockPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "ItemUnlockPopup";
  static ItemUnlockPopupHandler* Build(engine::Object* popups);

  ItemUnlockPopupHandler() : PlayPopup(kName, true) {}

  board::UseItem item = board::UseItem::NONE;
  engine::Ref<engine::TextMesh> name, desc;
  engine::Ref<engine::SpriteRenderer> icon;

  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override { Close(std::any()); }
  void OnLocaleChange() override;
};

}  // namespace game
