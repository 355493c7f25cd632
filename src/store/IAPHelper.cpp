#include "src/store/IAPHelper.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/ExceptionText.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/Prefs.h"
#include "sdk/purchasing/PurchasingStore.h"
#include "sdk/purchasing/StoreController.h"
#include "sdk/purchasing/StoreExtensions.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/store/AdManager.h"
#include "src/store/AmazonStoreSupport.h"
#include "src/store/Cofferton.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/IapState.h"
#include "src/store/IapUtils.h"
#include "src/store/PurchaseLedger.h"
#include "src/store/Reachability.h"
#include "src/store/StoreAnalytics.h"
#include "src/store/Wallet.h"

namespace store {

using SvcPlatform::Diagnostics::Debugger;
namespace sp = sdk::purchasing;

namespace {

constexpr const char* kRecoverPoint = "cofferton";

std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return engine::DescribeException(error);
  }
}

// At most `units` UTF-16 code units of the text, cut between characters.
std::string FirstUtf16Units(const std::string& text, size_t units) {
  std::string out;
  size_t used = 0;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = engine::utf8::DecodeOne(text, i);
    const size_t width = c > 0xFFFF ? 2 : 1;
    if (used + width > units) break;
    used += width;
    engine::utf8::Append(out, c);
  }
  return out;
}

std::string ReasonText(const PurchaseOutput& out) {
  if (out.reason == Reason::Unknown && !out.detailReason.empty()) return FirstUtf16Units(out.detailReason, 64);
  return ReasonName(out.reason);
}

std::optional<float> ParsePrice(const std::string& text) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string OrderKeyOf(const sdk::purchasing::Product& product) {
  return PurchaseLedger::OrderKey(product.transactionID, product.definition.id, product.receipt);
}

}  // namespace

// The purchasing package's listener: forwards to the driver while it lives. A purchase
// delivered when there is none stays with the store, which delivers it again.
class IAPHelper::Listener final : public sp::IStoreListener {
 public:
  explicit Listener(IAPHelper* helper) : helper_(helper) {}
  void OnInitializeFailed(sp::InitializationFailureReason reason) override {
    if (auto* h = helper_.get()) h->OnInitializeFailed(reason);
  }
  void OnInitializeFailed(sp::InitializationFailureReason reason, const std::string& message) override {
    if (auto* h = helper_.get()) h->OnInitializeFailed(reason, message);
  }
  sp::PurchaseProcessingResult ProcessPurchase(const sp::PurchaseEventArgs& args) override {
    auto* h = helper_.get();
    return h ? h->ProcessPurchase(args) : sp::PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const std::optional<sp::Product>& product, sp::PurchaseFailureReason reason) override {
    if (auto* h = helper_.get()) h->OnPurchaseFailed(product, reason);
  }
  void OnInitialized(sp::StoreController& controller, sp::StoreExtensions& extensions) override {
    if (auto* h = helper_.get()) h->OnInitialized(controller, extensions);
  }

 private:
  engine::Ref<IAPHelper> helper_;
};

IAPHelper::~IAPHelper() = default;

void IAPHelper::Init() { IapState::Get().helper = this; }

engine::Task<InitializationOutput> IAPHelper::Initialize() {
  IapState& s = IapState::Get();
  bool startedHere = false;
  try {
    auto servicesUp = std::make_shared<bool>(false);
    sp::PurchasingStore::Shared().InitializeServices("production", [servicesUp](bool) { *servicesUp = true; });
    // Every wait is a named task: g++ 12 frees twice what a lambda written inside a
    // co_await expression captures.
    engine::Task<bool> servicesWait =
        IapUtils::WaitUntil([servicesUp] { return *servicesUp; }, kPollMilliseconds, kInitializeTimeoutMilliseconds);
    if (!co_await servicesWait) throw std::runtime_error("the services core did not start");
    if (!Reachable()) throw ReasonError(Reason::NetworkNotReachable);
    if (s.initState == InitStateType::Initializing) throw ReasonError(Reason::AlreadyOnProcess);
    if (s.initState == InitStateType::Initialized) throw ReasonError(Reason::AlreadyInitialized);
    s.initState = InitStateType::Initializing;
    startedHere = true;

    auto builder = sp::ConfigurationBuilder::Instance();
    if (platform::ApplicationUtil::IsAppleStore()) {
      appleConfiguration = true;
      engine::Ref<IAPHelper> self(this);
      builder.SetPromotionalPurchaseInterceptor([self](const sp::Product& item) {
        if (auto* h = self.get()) h->OnPromotionalPurchase(item);
      });
    }
    const std::string storeName = IapUtils::GetIapStoreName();
    if (CoffertonInstance* context = CoffertonInstance::Instance())
      for (const auto& item : context->shopItems)
        builder.AddProduct(item.id, static_cast<sp::ProductType>(item.productType), {{storeName, item.productId}});
    if (!listener_) listener_ = std::make_shared<Listener>(this);
    sp::PurchasingStore::Shared().Initialize(listener_, builder);

    engine::Task<bool> startWait = IapUtils::WaitUntil(
        [] { return IapState::Get().initState != InitStateType::Initializing; }, kPollMilliseconds, kInitializeTimeoutMilliseconds);
    if (!co_await startWait) throw std::runtime_error("the store did not answer its start within 30 s");
  } catch (...) {
    const std::string text = ErrorText(std::current_exception());
    Debugger::Verbose("IAPHelper.Initialize::exception.Message: " + text);
    s.latestInit = {};
    s.latestInit.ok = false;
    s.latestInit.reason = IapUtils::Str2Reason(text);
    // A start that failed on its way leaves the store startable again.
    if (startedHere && s.initState == InitStateType::Initializing) s.initState = InitStateType::None;
  }
  const InitializationOutput result = s.latestInit;
  StoreAnalytics::LogEvent("Cofferton_PrepareStore", {result.ok ? "success" : "fail", ReasonName(result.reason)});
  if (s.onFinishInitialize) s.onFinishInitialize();
  co_return result;
}

void IAPHelper::OnInitialized(sp::StoreController& controller, sp::StoreExtensions& extension) {
  Debugger::Log("IAPHelper.OnInitialized::");
  storeController = &controller;
  storeExtension = &extension;
  appleExt = &extension.Apple();
  engine::Ref<IAPHelper> self(this);
  appleExt->RegisterPurchaseDeferredListener([self](const sp::Product& item) {
    if (auto* h = self.get()) h->OnDeferred(item);
  });
  googleExt = &extension.GooglePlay();
  microsoftExt = &extension.Microsoft();
  transactionHistoryExt = &extension.TransactionHistory();
  intro_dict = appleExt->GetIntroductoryPriceDictionary();
  IapState& s = IapState::Get();
  s.latestInit = {};
  s.latestInit.ok = true;
  s.latestInit.reason = Reason::None;
  s.initState = InitStateType::Initialized;
  StoreAnalytics::LogEvent("IAPHelper_Initialized", {"success"});
}

void IAPHelper::OnInitializeFailed(sp::InitializationFailureReason reason) {
  Debugger::Verbose(std::string("IAPHelper.OnInitializeFailed::reason : ") + sp::ReasonName(reason));
  IapState& s = IapState::Get();
  s.latestInit = {};
  s.latestInit.ok = false;
  s.latestInit.reason = IapUtils::Str2Reason(sp::ReasonName(reason));
  s.initState = InitStateType::None;
}

void IAPHelper::OnInitializeFailed(sp::InitializationFailureReason reason, const std::string&) { OnInitializeFailed(reason); }

engine::Task<PurchaseOutput> IAPHelper::Purchase(std::string productId) {
  Debugger::Log("IAPHelper.Purchase");
  Debugger::Assert(!productId.empty(), "IAPHelper.Purchase productID instance is null or empty");
  platform::Platform::SetRecoverPoint(kRecoverPoint);
  const double started = engine::Time::realtimeSinceStartup();
  if (AdManager* ads = AdManager::Instance()) ads->SkipInterstitial(50);
  StoreAnalytics::LogEvent("purchase", {"try", productId, platform::Profile::LastStageName()});
  IapState& s = IapState::Get();
  PurchaseOutput out;
  bool markedHere = false;
  const ShopItem* shopItem = nullptr;
  try {
    Debugger::Assert(storeController != nullptr, "storeController instance is null");
    CoffertonInstance* context = CoffertonInstance::Instance();
    if (!Reachable()) throw ReasonError(Reason::NetworkNotReachable);
    if (s.initState != InitStateType::Initialized) throw ReasonError(Reason::Uninitialized);
    if (s.isPurchasing) throw ReasonError(Reason::AlreadyOnProcess);
    const ShopItem* byPriceId = context ? context->GetShopItemByPriceID(productId) : nullptr;
    if (!byPriceId) throw ReasonError(Reason::InvalidProductId);
    shopItem = context->GetShopItemByID(byPriceId->id);
    if (!shopItem) throw ReasonError(Reason::InvalidId);
    if (!storeController || !storeController->WithID(shopItem->id)) throw ReasonError(Reason::NullProduct);
    if (platform::ApplicationUtil::IsRuntimeAmazonStore() && shopItem->productType == 2)
      shopItem = &AmazonStoreSupport::GetChildShopItem(shopItem->productId, "");
    s.isPurchasing = true;
    s.purchasingProductId = shopItem->id;
    markedHere = true;
    storeController->InitiatePurchase(shopItem->id);
    engine::Task<bool> answerWait =
        IapUtils::WaitUntil([] { return !IapState::Get().isPurchasing; }, kPollMilliseconds, kPurchaseTimeoutMilliseconds);
    if (!co_await answerWait) {
      // The store may still deliver it: that delivery is paid from the ledger.
      s.isPurchasing = false;
      s.purchasingProductId.clear();
      PurchaseOutput late;
      late.reason = Reason::Unknown;
      late.detailReason = "the store did not answer the purchase within 120 s";
      s.latestPurchase = late;
    }
    markedHere = false;
    out = s.latestPurchase;
    if (out.ok) {
      SetIsRich(true);
      Debugger::Assert(shopItem != nullptr, "shopItem instance is null");
      SetPurchasedUserProperty(shopItem);
    }
  } catch (...) {
    Debugger::Verbose("IAPHelper.Purchase Exception");
    if (markedHere) {
      // Nothing else would clear the mark, and every later purchase would be refused.
      s.isPurchasing = false;
      s.purchasingProductId.clear();
    }
    out = {};
    out.ok = false;
    out.reason = IapUtils::Str2Reason(ErrorText(std::current_exception()));
    s.latestPurchase = out;
  }
  const float seconds = static_cast<float>(engine::Time::realtimeSinceStartup() - started);
  StoreAnalytics::LogEvent("purchase", {out.ok ? "success" : "fail", productId, ReasonText(out),
                                        StoreAnalytics::FloatText(seconds), out.transactionId,
                                        platform::Profile::LastStageName()});
  if (out.ok) {
    CoffertonInstance* context = CoffertonInstance::Instance();
    const ShopItem* bought = context ? context->GetShopItemByPriceID(productId) : nullptr;
    const auto price = bought ? ParsePrice(bought->price) : std::nullopt;
    if (price) StoreAnalytics::AddActionPrice("AEO_PURCHASE", *price);
    else Debugger::Error("can't parse ShopItem price to float : " + productId);
  }
  co_return out;
}

void IAPHelper::SetPurchasedUserProperty(const ShopItem* shopItem) {
  Debugger::Assert(shopItem != nullptr, "IAPHelper.SetPurchasedUserProperty shopItem instance is null");
  const float price = shopItem ? ParsePrice(shopItem->price).value_or(0.0f) : 0.0f;
  const int32_t count = platform::Platform::TotalPurchaseCount() + 1;
  platform::Platform::SetTotalPurchaseCount(count);
  StoreAnalytics::SetUserProperty("total_purchase_count", std::to_string(count));
  const auto amount = static_cast<int32_t>(std::nearbyint(price));
  const int32_t total = platform::Platform::TotalPurchaseAmount() + amount;
  platform::Platform::SetTotalPurchaseAmount(total);
  StoreAnalytics::SetUserProperty("total_purchase_amount", std::to_string(total));
  const float ltv = platform::Platform::LTV() + static_cast<float>(amount);
  platform::Platform::SetLTV(ltv);
  StoreAnalytics::SetUserProperty("ltv", StoreAnalytics::FloatText(ltv));
  engine::Prefs::Save();
}

sp::PurchaseProcessingResult IAPHelper::ProcessPurchase(const sp::PurchaseEventArgs& args) {
  Debugger::Log("IAPHelper.ProcessPurchase");
  const IapState& s = IapState::Get();
  const auto& product = args.purchasedProduct;
  // The answer to the purchase in flight: its product, and an order the ledger does not
  // know yet (a known one is a repeat from the store, whatever is in flight).
  const bool forCall = s.isPurchasing && (!product || (product->definition.id == s.purchasingProductId &&
                                                       !PurchaseLedger::Find(OrderKeyOf(*product))));
  if (forCall) {
    PurchaseCompletion(args);
    return sp::PurchaseProcessingResult::Pending;
  }
  try {
    return HandleDelivery(args);
  } catch (...) {
    Debugger::Error("IAPHelper.ProcessPurchase Restore Failed " + ErrorText(std::current_exception()));
    // Left with the store, which delivers it again; nothing is lost.
    return sp::PurchaseProcessingResult::Pending;
  }
}

void IAPHelper::PurchaseCompletion(const sp::PurchaseEventArgs& args) {
  Debugger::Log("IAPHelper.ProcessPurchaseAsync");
  PurchaseOutput out;
  out.ok = true;
  out.reason = Reason::None;
  try {
    if (!args.purchasedProduct) {
      out.ok = false;
      out.reason = Reason::NullProduct;
      out.detailReason = "product is null";
    } else {
      const sp::Product& product = *args.purchasedProduct;
      out.transactionId = product.transactionID;
      out.orderKey = OrderKeyOf(product);
      if (out.transactionId.empty())
        Debugger::Warning("IAPHelper.ProcessPurchaseAsync : the store gave no order id for " + product.definition.id +
                          "; recorded as " + out.orderKey);
      // Written and saved before anything else, so a kill from here on cannot lose it.
      PurchaseLedger::Record(out.orderKey, product.definition.id, product.transactionID);
      sp::PurchasingStore::Shared().ReportTransaction(product.definition.id, product.metadata.localizedPrice,
                                                      product.metadata.isoCurrencyCode, product.receipt, "");
    }
  } catch (...) {
    const std::string text = ErrorText(std::current_exception());
    out.ok = false;
    out.reason = IapUtils::Str2Reason(text);
    out.detailReason = text;
  }
  IapState& s = IapState::Get();
  s.latestPurchase = out;
  s.isPurchasing = false;
  s.purchasingProductId.clear();
  // No confirmation here: the store keeps the order until PurchaseLedger::Pay has it on disk.
  Debugger::Log("IAPHelper.ProcessPurchaseAsync Done");
}

sp::PurchaseProcessingResult IAPHelper::HandleDelivery(const sp::PurchaseEventArgs& args) {
  if (!args.purchasedProduct) {
    Debugger::Assert(false, "IAPHelper.HandleRestorePurchase purchaseEventArgs instance is null");
    return sp::PurchaseProcessingResult::Complete;
  }
  const sp::Product& product = *args.purchasedProduct;
  const std::string orderId = OrderKeyOf(product);
  if (auto entry = PurchaseLedger::Find(orderId)) {
    if (!entry->paid) PurchaseLedger::Pay(orderId);
    // Bought on this install or not, whether a subscription still runs is the store's
    // word: an expired one is taken back.
    if (product.definition.type == sp::ProductType::Subscription) HandleRestorePurchase(args);
    if (!entry->paid) return sp::PurchaseProcessingResult::Pending;
    PurchaseLedger::MarkConfirmed(orderId);
    return sp::PurchaseProcessingResult::Complete;
  }
  if (product.definition.type == sp::ProductType::Consumable) {
    // Delivered outside a purchase call (a late answer, or one a kill left with the
    // store): paid here from the ledger, then confirmed.
    if (product.transactionID.empty())
      Debugger::Warning("IAPHelper.ProcessPurchase : " + product.definition.id + " came without an order id; recorded as " +
                        orderId);
    PurchaseLedger::Record(orderId, product.definition.id, product.transactionID);
    PurchaseLedger::Pay(orderId);
    return sp::PurchaseProcessingResult::Pending;
  }
  HandleRestorePurchase(args);
  return sp::PurchaseProcessingResult::Complete;
}

bool IAPHelper::ConfirmOrder(const std::string& orderId, const std::string& shopItemId) {
  IAPHelper* helper = IapState::Get().helper.get();
  if (!helper || !helper->storeController) return false;
  auto product = helper->storeController->WithID(shopItemId);
  if (!product) {
    Debugger::Warning("IAPHelper.ConfirmOrder : the store sells no " + shopItemId + " for order " + orderId);
    return false;
  }
  product->transactionID = orderId;
  helper->storeController->ConfirmPendingPurchase(*product);
  return true;
}

void IAPHelper::OnPurchaseFailed(const std::optional<sp::Product>& product, sp::PurchaseFailureReason reason) {
  std::string code, description;
  if (transactionHistoryExt) {
    code = transactionHistoryExt->GetLastStoreSpecificPurchaseErrorCode();
    description = transactionHistoryExt->GetLastPurchaseFailureDescription().message;
  }
  Debugger::Verbose("IAPHelper.OnPurchaseFailed::product.definition.id: " + (product ? product->definition.id : "") +
                    ", reason: " + sp::ReasonName(reason) + ", LastStoreSpecificPurchaseErrorCode: " + code +
                    ", LastPurchaseFailureDescription: " + description);
  Debugger::Assert(product.has_value(), "IAPHelper.OnPurchaseFailed product instance is null");
  IapState& s = IapState::Get();
  // A failure of another product (one that timed out earlier) must not end this purchase.
  if (s.isPurchasing && product && product->definition.id != s.purchasingProductId) return;
  PurchaseOutput out;
  out.ok = false;
  out.reason = IapUtils::Str2Reason(sp::ReasonName(reason));
  out.transactionId = product ? product->transactionID : "";
  s.latestPurchase = out;
  s.isPurchasing = false;
  s.purchasingProductId.clear();
}

void IAPHelper::HandleRestorePurchase(const sp::PurchaseEventArgs& args) {
  Debugger::Log("IAPHelper.HandleRestorePurchase");
  try {
    switch (args.purchasedProduct->definition.type) {
      case sp::ProductType::NonConsumable: RestoreNonConsumableType(args); break;
      case sp::ProductType::Subscription: RestoreSubscriptionType(args); break;
      case sp::ProductType::Consumable: break;
    }
  } catch (...) {
    Debugger::Verbose("IAPHelper.HandleRestorePurchase::Resotre eexception: " + ErrorText(std::current_exception()));
  }
  Wallet::Save();
}

void IAPHelper::RestoreNonConsumableType(const sp::PurchaseEventArgs& args) {
  const sp::Product& product = *args.purchasedProduct;
  CoffertonInstance* context = CoffertonInstance::Instance();
  const ShopItem* item = context ? context->GetShopItemByID(product.definition.id) : nullptr;
  if (!item || item->rewards.empty()) throw std::runtime_error("no shop item with rewards for " + product.definition.id);
  const ShopItem::Package& package = item->rewards.front();
  const InventoryItem* owned = Wallet::Get(package.itemId);
  if (owned && owned->count != 0 && (owned->IsInfinite() || !package.IsInfinite())) return;
  Debugger::Log("IAPHelper.RestoreNonConsumableType::Restoring : " + item->name);
  Wallet::Gain(*item, "restore");
}

void IAPHelper::RestoreSubscriptionType(const sp::PurchaseEventArgs& args) {
  const sp::Product& product = *args.purchasedProduct;
  auto intro = intro_dict.find(product.definition.storeSpecificId);
  const sp::SubscriptionInfo info =
      sp::SubscriptionManager(product, intro == intro_dict.end() ? "" : intro->second).getSubscriptionInfo();
  Debugger::Log(std::string("IAPHelper.RestoreSubscriptionType:: info.isExpired : ") +
                sp::SubscriptionResultName(info.isExpired()) +
                ", info.getRemainingTime : " + std::to_string(info.getRemainingTime()));
  const bool expired = info.isExpired() == sp::SubscriptionResult::True || info.getRemainingTime() <= 0;
  const std::string& id = product.definition.id;
  const int32_t count = Wallet::GetItemCount(id);
  if (expired) {
    Debugger::Log("IAPHelper.RestoreSubscriptionType:: " + id + " has expired");
    Wallet::Use(id, count, "restore_expired");
  } else {
    Debugger::Log("IAPHelper.RestoreSubscriptionType:: " + id + " hasn't expired");
    CoffertonInstance* context = CoffertonInstance::Instance();
    if (const ShopItem* item = context ? context->GetShopItemByID(id) : nullptr; item && count < 1)
      Wallet::Gain(*item, "restore");
  }
  Debugger::Log("IAPHelper.RestoreSubscriptionType:: storeSpecificId : " + product.definition.storeSpecificId);
}

engine::Task<RestoreOutput> IAPHelper::Restore() {
  RestoreOutput result;
  result.ok = false;
  result.reason = Reason::Unknown;
  try {
    platform::Platform::SetRecoverPoint(kRecoverPoint);
    Debugger::Log("IAPHelper.Restore ValidateRestore");
    using platform::ApplicationUtil;
    if (!Reachable()) throw ReasonError(Reason::NetworkNotReachable);
    if (IapState::Get().initState != InitStateType::Initialized) throw ReasonError(Reason::Uninitialized);
    if (!ApplicationUtil::IsGoogleStore() && !ApplicationUtil::IsAppleStore() && !ApplicationUtil::IsWindowsStore())
      throw ReasonError(Reason::UnsupportedStoreType);
    auto finished = std::make_shared<bool>(true);
    auto answer = std::make_shared<RestoreOutput>(result);
    auto completion = [finished, answer](bool ok) {
      Debugger::Log("IAPHelper.Restore OnFinishRestored");
      answer->ok = ok;
      answer->reason = ok ? Reason::None : Reason::FailRestoreTransactions;
      *finished = true;
    };
    if (ApplicationUtil::IsRuntimeAppleStore() && appleExt) {
      Debugger::Log("IAPHelper.Restore IsRuntimeAppleStore");
      *finished = false;
      appleExt->RestoreTransactions(completion);
    } else if (ApplicationUtil::IsRuntimeGoogleStore() && googleExt) {
      Debugger::Log("IAPHelper.Restore IsRuntimeGoogleStore");
      *finished = false;
      googleExt->RestoreTransactions(completion);
    } else if (ApplicationUtil::IsRuntimeWindowsStore() && microsoftExt) {
      Debugger::Log("IAPHelper.Restore IsRuntimeWindowsStore");
      microsoftExt->RestoreTransactions();
    }
    Debugger::Log("IAPHelper.Restore WaitUntil Start");
    engine::Task<bool> restoreWait = IapUtils::WaitUntil([finished] { return *finished; }, kPollMilliseconds, kRestoreTimeoutMilliseconds);
    if (!co_await restoreWait) throw std::runtime_error("the store did not finish the restore within 60 s");
    Debugger::Log("IAPHelper.Restore WaitUntil End");
    result = *answer;
  } catch (...) {
    const std::string text = ErrorText(std::current_exception());
    Debugger::Verbose("IAPHelper.Restore::exception: " + text);
    result.ok = false;
    result.reason = IapUtils::Str2Reason(text);
  }
  Debugger::Verbose("IAPHelper.Restore.Finally");
  StoreAnalytics::LogEvent("Cofferton_Restore", {result.ok ? "success" : "fail", ReasonName(result.reason)});
  co_return result;
}

void IAPHelper::OnPromotionalPurchase(const sp::Product& item) {
  Debugger::Log("IAPHelper.OnPromotionalPurchase - Attempted promotional purchase: " + item.definition.id);
}

void IAPHelper::OnDeferred(const sp::Product& item) {
  Debugger::Log("IAPHelper.OnDeferred - Purchase deferred : " + item.definition.id);
}

}  // namespace store
