#include "src/store/ShopItem.h"

#include <cctype>

#include "engine/app/Application.h"
#include "engine/core/Console.h"
#include "engine/prefs/Prefs.h"
#include "src/store/Constants.h"
#include "src/store/Wallet.h"

namespace store {
namespace {

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == at) parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

bool Blank(const std::string& text) {
  for (unsigned char c : text)
    if (!std::isspace(c)) return false;
  return true;
}

}  // namespace

std::string Constants::IS_RICH_KEY() { return engine::Application::identifier() + ".isRich"; }

const InventoryItem* ShopItem::Package::GetItem() const { return Wallet::Get(itemId); }

std::string ShopItem::GetPriceString() {
  if (!Blank(serverPrice)) return serverPrice;
  if (engine::Prefs::HasKey(ServerPriceKey())) {
    serverPrice = engine::Prefs::GetString(ServerPriceKey(), "");
    return serverPrice;
  }
  return "$ " + price;
}

void ShopItem::SetServerPrice(const std::string& sPrice) {
  serverPrice = sPrice;
  engine::Prefs::SetString(ServerPriceKey(), sPrice);
}

bool ShopItem::IsSellable() const {
  if (!enabled) return false;
  if (rewards.empty()) return true;
  const InventoryItem* owned = Wallet::Get(rewards.front().itemId);
  if (!owned) return true;
  if (owned->IsInfinite()) return false;
  return owned->consumable || owned->count == 0;
}

bool ShopItem::IsInfinite() const {
  if (rewards.empty()) {
    engine::Console::LogError("ShopItem \"" + id + "\" rewards is not set");
    return false;
  }
  return rewards.front().IsInfinite();
}

std::string ShopItem::GetBuyButtonName() const {
  if (type != ItemType::Action2Item) return "buy";
  auto parts = Split(productId, '@');
  if (parts.size() == 2) return parts[0];
  engine::Console::LogError("ShopItem " + id + " productId must read ButtonName@ObjectName.Message");
  return "";
}

std::string ShopItem::GetActionTarget() const {
  if (type != ItemType::Action2Item) return "buy";
  auto parts = Split(productId, '@');
  if (parts.size() == 2) {
    auto target = Split(parts[1], '.');
    if (target.size() == 2) return target[0];
  }
  engine::Console::LogError("ShopItem " + id + " productId must read ButtonName@ObjectName.Message");
  return "";
}

std::string ShopItem::GetActionMethod() const {
  if (type != ItemType::Action2Item) return "buy";
  auto parts = Split(productId, '.');
  if (parts.size() == 2) return parts[1];
  engine::Console::LogError("ShopItem " + id + " productId must read ButtonName@ObjectName.Message");
  return "";
}

}  // namespace store
