#include "src/game/scenes/popups/ItemUnlockPopupHandler.h"

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {

namespace {
struct UnlockLook {
  board::UseItem item;
  const char* icon;
  const char* nameKey;
  const char* descKey;
};
constexpr UnlockLook kLooks[] = {
    {board::UseItem::DRILL, "hammer", "m_hammer", "m_hammer_desc"},
    {board::UseItem::SHUFFLE, "shuffler", "m_shuffler", "m_shuffle_desc"},
    {board::UseItem::COL, "magicarrow_col", "m_magical_arrow_column", "m_column_desc"},
    {board::UseItem::ROW, "magicarrow_row", "m_magical_arrow_row", "m_row_desc"},
    {board::UseItem::POP, "compas", "m_magical_compass", "m_compas_desc"},
};
const UnlockLook* LookOf(board::UseItem item) {
  for (const UnlockLook& look : kLooks)
    if (look.item == item) return &look;
  return nullptr;
}
}  // namespace

ItemUnlockPopupHandler* ItemUnlockPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<ItemUnlockPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "bg", {0, 0, 0}, {8.4f, 8});
  h->icon = PopupParts::Picture(body, "icon", "hammer", {0, 1.6f, -0.1f}, 1.8f);
  h->name = PopupParts::Label(body, "name", {0, 3.2f, -0.1f}, 0.7f);
  h->desc = PopupParts::Label(body, "desc", {0, -0.6f, -0.1f}, 0.4f);
  PopupParts::Button(body, "BtnClose", {0, -2.7f, -0.1f}, {4, 1.4f}, PopupParts::Call(h, &ItemUnlockPopupHandler::OnClickClose));
  return h;
}

void ItemUnlockPopupHandler::Enter(const std::any& param) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  SvcModule::TLSound::TLSoundHelper::Play("panpare");
  if (const auto* given = std::any_cast<board::UseItem>(&param)) item = *given;
  OnLocaleChange();
}

void ItemUnlockPopupHandler::OnLocaleChange() {
  PopupParts::SetText(PopupParts::TextAt(this, "body/BtnClose"), PopupParts::Text("m_done"));
  const UnlockLook* look = LookOf(item);
  if (!look) return;
  if (icon) icon->SetSprite(PopupParts::kCollection, look->icon);
  PopupParts::SetText(name.get(), PopupParts::Text(look->nameKey));
  PopupParts::SetText(desc.get(), PopupParts::Text(look->descKey));
}

void ItemUnlockPopupHandler::OnClickClose() {
  Click();
  Close(std::any());
}

}  // namespace game
