// The store driver's catalogue side: the store's prices, disabling and refunding shop
// items, the store's pages, subscription information and the payer flag.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/web/UrlEscape.h"
#include "sdk/purchasing/StoreController.h"
#include "sdk/purchasing/StoreExtensions.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/store/AmazonStoreSupport.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/Constants.h"
#include "src/store/IAPHelper.h"
#include "src/store/IapState.h"
#include "src/store/Wallet.h"

namespace store {

using SvcPlatform::Diagnostics::Debugger;
using platform::ApplicationUtil;
namespace sp = sdk::purchasing;

namespace {

// The number as the device writes it without digit grouping: the desktop player's
// invariant form, shortest text that reads back the same.
std::string NumberText(double value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string Trim(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

CoffertonInstance* Context() { return CoffertonInstance::Instance(); }

}  // namespace

bool IAPHelper::UsesSymbol(const std::string& isoCurrencyCode) {
  return std::find_if(symbolSupportIsoTable.begin(), symbolSupportIsoTable.end(),
                      [&](const char* code) { return isoCurrencyCode == code; }) != symbolSupportIsoTable.end();
}

std::string IAPHelper::PriceText(const sp::Product& product, bool useSymbol) {
  if (useSymbol) return product.metadata.localizedPriceString;
  return product.metadata.isoCurrencyCode + " " + NumberText(product.metadata.localizedPrice);
}

bool IAPHelper::UpdateServerPrices() {
  try {
    CoffertonInstance* context = Context();
    if (!context || !storeController) throw std::runtime_error("the store has not started");
    for (const sp::Product& product : storeController->all()) {
      ShopItem* parent = context->GetShopItemByID(product.definition.id);
      if (!parent) continue;
      const bool useSymbol = UsesSymbol(product.metadata.isoCurrencyCode);
      parent->SetServerPrice(PriceText(product, useSymbol));
      if (ApplicationUtil::IsWindowsStore() && product.metadata.localizedPrice == 0 && !useSymbol) {
        std::string kept;
        for (char c : Trim(product.metadata.localizedPriceString)) {
          const auto u = static_cast<unsigned char>(c);
          if ((c >= 'A' && c <= 'Z') || std::isdigit(u) || c == '.' || c == ',' || std::isspace(u) || c == '+') kept += c;
        }
        parent->SetServerPrice(product.metadata.isoCurrencyCode + " " + kept);
        continue;
      }
      if (ApplicationUtil::IsAmazonStore() && parent->productType == 2)
        AmazonStoreSupport::UpdateServerPrice(*parent, *storeController, useSymbol, "");
    }
    return true;
  } catch (const std::exception& e) {
    Debugger::Verbose(std::string("IAPHelper.UpdateServerPrices::exception.Message: ") + e.what());
    return false;
  }
}

void IAPHelper::DisableCashPurchase() {
  Debugger::Log("IAPHelper.DisableCashPurchase::");
  if (CoffertonInstance* context = Context())
    for (auto& item : context->shopItems)
      if (item.type == ItemType::Cash2Item) item.enabled = false;
}

void IAPHelper::DisableShopItemByPriceID(const std::string& priceId) {
  Debugger::Log("IAPHelper.DisableShopItemByPriceID::priceID: " + priceId);
  if (priceId.empty()) {
    Debugger::Assert(false, "IAPHelper.DisableShopItemByPriceID priceId is null or empty");
    return;
  }
  CoffertonInstance* context = Context();
  ShopItem* item = context ? context->GetShopItemByPriceID(priceId) : nullptr;
  if (!item) {
    Debugger::Assert(false, "IAPHelper.DisableShopItemByPriceID::priceID: " + priceId);
    return;
  }
  item->enabled = false;
}

void IAPHelper::Refund(const std::string& priceId) {
  CoffertonInstance* context = Context();
  const ShopItem* item = context && !priceId.empty() ? context->GetShopItemByPriceID(priceId) : nullptr;
  if (!item) {
    Debugger::Assert(false, "IAPHelper.Refund::sitem is null - productId: " + priceId);
    return;
  }
  Wallet::Refund(*item);
}

void IAPHelper::OpenStore(const std::string& storeParam, bool reviewPage) {
  Debugger::Log("IAPHelper.OpenStore");
  platform::Platform::SetRecoverPoint("cofferton");
  // Texts from callers go into the links escaped, so they cannot add to the query.
  const std::string appId = engine::Application::identifier();
  const std::string storekey = platform::PlatformContext::GetConfigurationTable().storekey;
  std::string url;
  if (ApplicationUtil::IsRuntimeAppleStore()) {
    const std::string key = storeParam.empty() ? storekey : storeParam;
    url = "https://apps.apple.com/app/id" + engine::web::UrlEscape(key) + "?mt=8";
    if (reviewPage) url += "&action=write-review";
  } else if (ApplicationUtil::IsRuntimeGoogleStore()) {
    url = "market://details?id=" + engine::web::UrlEscape(storeParam.empty() ? appId : storeParam);
  } else if (ApplicationUtil::IsRuntimeAmazonStore()) {
    url = "amzn://apps/android?p=" + engine::web::UrlEscape(appId);
  } else if (ApplicationUtil::IsRuntimeWindowsStore()) {
    url = std::string(reviewPage ? "ms-windows-store://review/?ProductId=" : "ms-windows-store://pdp/?ProductId=") +
          engine::web::UrlEscape(storekey);
  }
  if (!url.empty()) engine::Application::OpenURL(url);
}

void IAPHelper::SearchStore(const std::string& keyword) {
  platform::Platform::SetRecoverPoint("cofferton");
  if (keyword.empty()) {
    Debugger::Assert(false, "IAPHelper.SearchStore - keywork is null");
    return;
  }
  Debugger::Log("IAPHelper.SearchStore: " + keyword);
  if (ApplicationUtil::IsAppleStore()) {
    engine::Application::OpenURL(
        "itms-apps://itunes.apple.com/WebObjects/MZSearch.woa/wa/search?media=software&submit=media&term=" +
        engine::web::UrlEscape(keyword));
  } else if (ApplicationUtil::IsGoogleStore()) {
    engine::Application::OpenURL("market://search?c=apps&q=" + engine::web::UrlEscape(keyword));
  }
}

std::optional<sp::SubscriptionInfo> IAPHelper::GetSubscriptionInfoById(const std::string& id) {
  Debugger::Log("IAPHelper.GetSubscriptionInfoById::id : " + id);
  if (InitState() != InitStateType::Initialized || !storeController) {
    Debugger::Log("IAPHelper.GetSubscriptionInfoById - IAPHelper.Instance hasn't initialized");
    return std::nullopt;
  }
  try {
    auto product = storeController->WithID(id);
    if (!product) return std::nullopt;
    auto intro = intro_dict.find(product->definition.storeSpecificId);
    return sp::SubscriptionManager(*product, intro == intro_dict.end() ? "" : intro->second).getSubscriptionInfo();
  } catch (const std::exception& e) {
    Debugger::Log(std::string("IAPHelper.GetSubscriptionInfoById::exception: ") + e.what());
    return std::nullopt;
  }
}

std::vector<sp::SubscriptionInfo> IAPHelper::GetSubscriptionInfoList() {
  Debugger::Log("IAPHelper.GetSubscriptionInfoList");
  std::vector<sp::SubscriptionInfo> list;
  if (InitState() != InitStateType::Initialized || !storeController) {
    Debugger::Log("IAPHelper.GetSubscriptionInfoList - IAPHelper.Instance hasn't initialized");
    return list;
  }
  try {
    for (const auto& product : storeController->all()) {
      if (product.definition.type != sp::ProductType::Subscription || !product.hasReceipt()) continue;
      auto intro = intro_dict.find(product.definition.storeSpecificId);
      list.push_back(sp::SubscriptionManager(product, intro == intro_dict.end() ? "" : intro->second).getSubscriptionInfo());
    }
  } catch (const std::exception& e) {
    Debugger::Log(std::string("IAPHelper.GetSubscriptionInfoList::exception: ") + e.what());
    list.clear();
  }
  return list;
}

void IAPHelper::InitIsRich() {
  IapState& s = IapState::Get();
  s.isRich = engine::Prefs::GetString(Constants::IS_RICH_KEY(), "") == Constants::YES;
  s.isRichRead = true;
}

bool IAPHelper::IsRich() {
  auto* app = engine::App::TryCurrent();
  if (!app) return false;
  IapState& s = IapState::Get();
  if (!s.isRichRead) InitIsRich();
  if (!s.isRich && Wallet::IsValid() && Wallet::hasNonConsumable()) {
    s.isRich = true;
    engine::Prefs::SetString(Constants::IS_RICH_KEY(), Constants::YES);
  }
  return s.isRich || platform::Profile::IsIapWhale();
}

void IAPHelper::SetIsRich(bool rich) {
  IapState& s = IapState::Get();
  s.isRich = rich;
  s.isRichRead = true;
  engine::Prefs::SetString(Constants::IS_RICH_KEY(), rich ? Constants::YES : Constants::NO);
  engine::Prefs::Save();
}

InitStateType IAPHelper::InitState() {
  auto* app = engine::App::TryCurrent();
  return app ? IapState::Get().initState : InitStateType::None;
}

bool IAPHelper::IsPurchasing() {
  auto* app = engine::App::TryCurrent();
  return app && IapState::Get().isPurchasing;
}

InitializationOutput IAPHelper::LatestInitializationOutput() { return IapState::Get().latestInit; }
PurchaseOutput IAPHelper::LatestPurchaseOutput() { return IapState::Get().latestPurchase; }

}  // namespace store
