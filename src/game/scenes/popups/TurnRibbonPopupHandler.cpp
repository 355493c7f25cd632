#include "src/game/scenes/popups/TurnRibbonPopupHandler.h"

#include <string>

#include "engine/core/Random.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/store/Wallet.h"

namespace game {

TurnRibbonPopupHandler* TurnRibbonPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<TurnRibbonPopupHandler>();
  engine::Object* holder = engine::Object::Create("holder", member);
  holder->transform().SetLocalPosition({0, 0, -7});
  engine::Object* body = engine::Object::Create("bg", holder);
  h->bg = body;
  PopupParts::Panel(body, "ribbon", {0, 0, 0}, {11, 2.6f}, "ribbon_band");
  h->joy = PopupParts::Label(body, "joy", {0, 0, -0.1f}, 0.8f)->gameObject();
  h->mouse = PopupParts::Label(body, "mouse", {0, 0, -0.1f}, 0.8f)->gameObject();
  return h;
}

void TurnRibbonPopupHandler::Enter(const std::any& param) {
  // No curtain: the duel goes on behind the banner.
  if (curtain) curtain->SetActive(false);
  isMe = true;
  if (const auto* me = std::any_cast<bool>(&param)) isMe = *me;
  if (joy) joy->SetActive(isMe);
  if (mouse) mouse->SetActive(!isMe);
  PopupParts::SetText(PopupParts::TextAt(this, "holder/bg/joy"), PopupParts::Text("m_your_turn"));
  PopupParts::SetText(PopupParts::TextAt(this, "holder/bg/mouse"), PopupParts::Text("m_rival_turn"));
  engine::StopRoutine(ribbon_);
  ribbon_ = engine::StartRoutine(this, CoRibbon());
}

engine::Routine TurnRibbonPopupHandler::CoRibbon() {
  co_await PopupParts::CoSlide(bg);
  Close(std::any());
}

std::pair<const char*, int32_t> FreeItemPopupHandler::Gift(int i) {
  switch (i) {
    case 0: return {"booster_colrow", 3};
    case 1: return {"booster_bomb", 3};
    case 2: return {"booster_pop", 3};
    default: return {store::kCoinId, 70};
  }
}

FreeItemPopupHandler* FreeItemPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<FreeItemPopupHandler>();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "bg", {0, 0, 0}, {8.4f, 8});
  PopupParts::Label(body, "title", {0, 3.0f, -0.1f}, 0.65f);
  const char* pictures[] = {"fire_rocket", "tntbomb", "crystal_cube", "icon_coin"};
  for (size_t i = 0; i < h->boosterImages.size(); ++i)
    h->boosterImages[i] = PopupParts::Picture(body, "gift" + std::to_string(i), pictures[i], {0, 0.6f, -0.1f}, 2)->gameObject();
  PopupParts::Label(body, "count", {1.2f, -0.6f, -0.2f}, 0.7f);
  PopupParts::Button(body, "BtnClaim", {0, -2.6f, -0.1f}, {4.2f, 1.4f}, PopupParts::Call(h, &FreeItemPopupHandler::OnClickClaim));
  return h;
}

void FreeItemPopupHandler::Enter(const std::any& param) {
  // The gift is shown with no curtain or sound of its own: it stands over the fail popup.
  if (curtain) curtain->SetActive(false);
  int32_t stage = 0;
  if (const auto* s = std::any_cast<int32_t>(&param)) stage = *s;
  choosenItem = stage < 5 ? 3 : engine::Random::Range(0, 3);
  for (size_t i = 0; i < boosterImages.size(); ++i)
    if (boosterImages[i]) boosterImages[i]->SetActive(static_cast<int>(i) == choosenItem);
  PopupParts::SetText(PopupParts::TextAt(this, "body/title"), PopupParts::Text("m_free_gift"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/count"), "x" + std::to_string(Gift(choosenItem).second));
  PopupParts::SetText(PopupParts::TextAt(this, "body/BtnClaim"), PopupParts::Text("m_claim"));
}

void FreeItemPopupHandler::OnClickClaim() {
  Click();
  const auto [item, count] = Gift(choosenItem);
  store::Wallet::Gain(item, count, kWhere);
  CoffertonCustomLogger::InventoryLog(CoffertonStatus::EARN, kWhere, item, count);
  EconomyLog::SendEconomyLog(LOG_FROM::UX_FREE_ITEM, LOG_TYPE::SUPPLY, item, count);
  store::Wallet::Save();
  Close(std::any());
}

}  // namespace game
