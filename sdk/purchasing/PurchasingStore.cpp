#include "sdk/purchasing/PurchasingStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "sdk/purchasing/PriceList.h"
#include "sdk/purchasing/StoreController.h"
#include "sdk/purchasing/StoreExtensions.h"
#include "sdk/purchasing/StoreSheet.h"

namespace sdk::purchasing {

const char* ReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* ReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

const char* ProductTypeName(ProductType type) {
  switch (type) {
    case ProductType::Consumable: return "Consumable";
    case ProductType::NonConsumable: return "NonConsumable";
    case ProductType::Subscription: return "Subscription";
  }
  return "?";
}

const char* SubscriptionResultName(SubscriptionResult result) {
  switch (result) {
    case SubscriptionResult::True: return "True";
    case SubscriptionResult::False: return "False";
    case SubscriptionResult::Unsupported: return "Unsupported";
  }
  return "?";
}

struct PurchasingStore::State {
  mutable std::mutex m;
  std::shared_ptr<IStoreListener> listener;
  bool started = false;
  std::vector<Product> products;
  std::map<std::string, Price> prices;
  std::string explicitFile;
  std::string file;  // the book's file of the current start; empty: memory only
  PurchaseBook book;
  std::vector<std::string> late;  // order ids charged but not yet delivered in this run
  std::function<void(const Product&)> deferredListener;
  std::function<void(const std::string&)> confirmHook;
  bool withholdOrderIds = false;
  PurchaseFailureDescription lastFailure;
  std::string lastErrorCode;
};

namespace {

int64_t UnixNow() {
  auto* app = engine::App::TryCurrent();
  auto now = app ? app->clock().UtcNow() : std::chrono::system_clock::now();
  return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

// What the store signs for a purchase; a subscription's also says when it runs out.
std::string Receipt(const std::string& orderId, const std::string& productId, int64_t expiresAt) {
  nlohmann::json receipt = {{"Store", "StandIn"}, {"TransactionID", orderId}, {"Payload", productId}};
  if (expiresAt) receipt["ExpiresAt"] = expiresAt;
  return receipt.dump();
}

Product* FindProduct(std::vector<Product>& products, const std::string& id) {
  for (auto& p : products)
    if (p.definition.id == id) return &p;
  return nullptr;
}

}  // namespace

PurchasingStore::PurchasingStore()
    : StandIn("PurchasingStore", Delivery::MainQueue),
      state_(std::make_shared<State>()),
      controller_(std::make_unique<StoreController>(*this)),
      extensions_(std::make_unique<StoreExtensions>(*this)) {}

PurchasingStore::~PurchasingStore() { StopReports(); }

PurchasingStore& PurchasingStore::Shared() {
  static PurchasingStore store;
  return store;
}

StoreController& PurchasingStore::controller() { return *controller_; }
StoreExtensions& PurchasingStore::extensions() { return *extensions_; }

void PurchasingStore::WriteBook(State& s) {
  if (s.file.empty()) return;
  std::string error;
  if (!s.book.Write(s.file, error)) engine::Console::LogError("PurchasingStore: the store's book was not written: " + error);
}

void PurchasingStore::InitializeServices(const std::string& environment, std::function<void(bool)> done) {
  Enter("InitializeServices", {environment});
  Report([done = std::move(done)] {
    if (done) done(true);
  });
}

void PurchasingStore::Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder) {
  std::vector<std::string> ids;
  for (const auto& d : builder.products()) ids.push_back(d.id);
  Enter("Initialize", {ArgText(ids)});
  const InitAnswer answer = initAnswers_.Next();
  std::vector<PendingPurchase> redeliver;
  {
    std::lock_guard l(state_->m);
    state_->listener = listener;
    state_->file = state_->explicitFile;
    if (state_->file.empty()) {
      const std::string folder = engine::Application::persistentDataPath();
      if (!folder.empty()) state_->file = (std::filesystem::path(folder) / kFileName).string();
    }
    if (!state_->file.empty()) {
      std::string error;
      if (!PurchaseBook::Read(state_->file, state_->book, error)) {
        engine::Console::LogError("PurchasingStore: the store's book cannot be read and starts empty: " + error);
        std::error_code ec;
        std::filesystem::rename(state_->file, state_->file + ".unreadable", ec);
      }
    }
    if (answer.kind == InitAnswer::Kind::Success) {
      state_->started = true;
      state_->products.clear();
      for (const auto& d : builder.products()) {
        Product p;
        p.definition = d;
        // A scripted price first, then the store's own list, then the lowest tier.
        const std::optional<Listing> listed = PriceList::Find(d.id);
        auto price = state_->prices.find(d.id);
        if (price == state_->prices.end()) price = state_->prices.find(d.storeSpecificId);
        const Price value = price != state_->prices.end() ? price->second
                            : listed                      ? PriceList::InDollars(listed->dollars)
                                                          : Price{};
        p.metadata = {value.localizedPrice, value.localizedPriceString, value.isoCurrencyCode,
                      listed ? listed->title : d.id};
        state_->products.push_back(std::move(p));
      }
      state_->late.clear();
      redeliver = state_->book.pending;
    }
  }
  switch (answer.kind) {
    case InitAnswer::Kind::Silent: return;
    case InitAnswer::Kind::Fail:
      Report([listener, answer] {
        if (!listener) return;
        if (answer.message) listener->OnInitializeFailed(answer.reason, *answer.message);
        else listener->OnInitializeFailed(answer.reason);
      });
      return;
    case InitAnswer::Kind::Success:
      Report([listener, this] {
        if (listener) listener->OnInitialized(*controller_, *extensions_);
      });
      for (const auto& p : redeliver) Deliver(p.orderId, p.productId);
      return;
  }
}

bool PurchasingStore::initialized() const {
  std::lock_guard l(state_->m);
  return state_->started;
}

std::vector<Product> PurchasingStore::products() const {
  std::lock_guard l(state_->m);
  return state_->products;
}

std::optional<Product> PurchasingStore::WithID(const std::string& id) const {
  std::lock_guard l(state_->m);
  for (const auto& p : state_->products)
    if (p.definition.id == id) return p;
  return std::nullopt;
}

std::optional<Product> PurchasingStore::WithStoreSpecificID(const std::string& id) const {
  std::lock_guard l(state_->m);
  for (const auto& p : state_->products)
    if (p.definition.storeSpecificId == id) return p;
  return std::nullopt;
}

void PurchasingStore::Fail(const std::string& productId, PurchaseFailureReason reason, const std::string& message) {
  std::optional<Product> product;
  {
    std::lock_guard l(state_->m);
    state_->lastFailure = {productId, reason, message};
    state_->lastErrorCode = std::string("STANDIN_") + ReasonName(reason);
    if (Product* p = FindProduct(state_->products, productId)) {
      product = *p;
      product->transactionID.clear();
      product->receipt.clear();
    }
  }
  auto listener = state_->listener;
  Report([listener, product, reason] {
    if (listener) listener->OnPurchaseFailed(product, reason);
  });
}

void PurchasingStore::InitiatePurchase(const std::string& productId) {
  Enter("InitiatePurchase", {productId});
  std::optional<Product> product;
  bool started;
  {
    std::lock_guard l(state_->m);
    started = state_->started;
    if (Product* p = FindProduct(state_->products, productId)) product = *p;
  }
  if (!started) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable, "the store has not started");
  if (!product) return Fail(productId, PurchaseFailureReason::ProductUnavailable, "the store sells no " + productId);
  const PurchaseAnswer answer = purchaseAnswers_.Next();
  switch (answer.kind) {
    case PurchaseAnswer::Kind::Sheet:
      StoreSheet::Show(*product, [this, product = *product](bool bought) {
        if (bought) Charge(product, true);
        else Fail(product.definition.id, PurchaseFailureReason::UserCancelled, "the player closed the sheet");
      });
      return;
    case PurchaseAnswer::Kind::Success: return Charge(*product, true);
    case PurchaseAnswer::Kind::Late: return Charge(*product, false);
    case PurchaseAnswer::Kind::Fail: return Fail(productId, answer.reason, answer.message);
    case PurchaseAnswer::Kind::Silent: return;
    case PurchaseAnswer::Kind::NoProduct: {
      auto listener = state_->listener;
      Report([listener] {
        if (listener) listener->ProcessPurchase(PurchaseEventArgs{});
      });
      return;
    }
  }
}

void PurchasingStore::Charge(const Product& product, bool deliverNow) {
  std::string orderId;
  {
    std::lock_guard l(state_->m);
    char text[32];
    std::snprintf(text, sizeof text, "SIM.%08lld", static_cast<long long>(state_->book.nextOrder++));
    orderId = text;
    // What the store has charged it keeps until the app confirms it, across restarts.
    state_->book.pending.push_back({orderId, product.definition.id});
    if (product.definition.type != ProductType::Consumable) {
      const int64_t expires = product.definition.type == ProductType::Subscription ? UnixNow() + kSubscriptionSeconds : 0;
      state_->book.owned.push_back({orderId, product.definition.id, product.definition.type, expires});
    }
    WriteBook(*state_);
    if (!deliverNow) state_->late.push_back(orderId);
  }
  if (deliverNow) Deliver(orderId, product.definition.id);
}

void PurchasingStore::Deliver(const std::string& orderId, const std::string& productId) {
  std::optional<Product> product;
  {
    std::lock_guard l(state_->m);
    int64_t expiresAt = 0;
    for (const auto& o : state_->book.owned)
      if (o.orderId == orderId) expiresAt = o.expiresAt;
    if (Product* p = FindProduct(state_->products, productId)) {
      p->transactionID = state_->withholdOrderIds ? "" : orderId;
      p->receipt = Receipt(orderId, productId, expiresAt);
      product = *p;
    }
  }
  if (!product) {
    engine::Console::LogWarning("PurchasingStore: order " + orderId + " names " + productId + ", which this start does not sell");
    return;
  }
  auto state = state_;
  Report([state, product, orderId] {
    auto listener = state->listener;
    if (!listener) return;
    if (listener->ProcessPurchase(PurchaseEventArgs{product}) != PurchaseProcessingResult::Complete) return;
    std::lock_guard l(state->m);
    std::erase_if(state->book.pending, [&](const PendingPurchase& p) { return p.orderId == orderId; });
    WriteBook(*state);
  });
}

void PurchasingStore::ConfirmPendingPurchase(const Product& product) {
  Enter("ConfirmPendingPurchase", {product.definition.id, product.transactionID});
  std::function<void(const std::string&)> hook;
  {
    std::lock_guard l(state_->m);
    hook = state_->confirmHook;
  }
  if (hook) hook(product.transactionID);
  std::lock_guard l(state_->m);
  auto& pending = state_->book.pending;
  auto it = std::find_if(pending.begin(), pending.end(), [&](const PendingPurchase& p) {
    return product.transactionID.empty() ? p.productId == product.definition.id : p.orderId == product.transactionID;
  });
  if (it == pending.end()) return;
  pending.erase(it);
  WriteBook(*state_);
}

void PurchasingStore::RestoreTransactions(std::function<void(bool)> onDone) {
  Enter("RestoreTransactions", {onDone ? "with completion" : "without completion"});
  const RestoreAnswer answer = restoreAnswers_.Next();
  if (answer.kind == RestoreAnswer::Kind::Silent) return;
  if (answer.kind == RestoreAnswer::Kind::Ok) {
    std::vector<OwnedPurchase> owned;
    {
      std::lock_guard l(state_->m);
      owned = state_->book.owned;
    }
    for (const auto& o : owned) Deliver(o.orderId, o.productId);
  }
  const bool ok = answer.kind == RestoreAnswer::Kind::Ok;
  Report([onDone = std::move(onDone), ok] {
    if (onDone) onDone(ok);
  });
}

void PurchasingStore::RegisterPurchaseDeferredListener(std::function<void(const Product&)> listener) {
  Enter("RegisterPurchaseDeferredListener");
  std::lock_guard l(state_->m);
  state_->deferredListener = std::move(listener);
}

std::map<std::string, std::string> PurchasingStore::GetIntroductoryPriceDictionary() const { return {}; }

std::string PurchasingStore::GetLastStoreSpecificPurchaseErrorCode() const {
  std::lock_guard l(state_->m);
  return state_->lastErrorCode;
}

PurchaseFailureDescription PurchasingStore::GetLastPurchaseFailureDescription() const {
  std::lock_guard l(state_->m);
  return state_->lastFailure;
}

SubscriptionInfo SubscriptionManager::getSubscriptionInfo() const {
  SubscriptionInfo info;
  info.productId = product_.definition.id;
  if (product_.definition.type != ProductType::Subscription) return info;
  info.expired = SubscriptionResult::True;
  const auto receipt = nlohmann::json::parse(product_.receipt, nullptr, false);
  if (!receipt.is_object() || !receipt.contains("ExpiresAt") || !receipt["ExpiresAt"].is_number_integer()) return info;
  info.remainingSeconds = std::max<int64_t>(0, receipt["ExpiresAt"].get<int64_t>() - UnixNow());
  info.expired = info.remainingSeconds > 0 ? SubscriptionResult::False : SubscriptionResult::True;
  return info;
}

void PurchasingStore::ReportTransaction(const std::string& productId, double price, const std::string& currency,
                                        const std::string& receipt, const std::string& signature) {
  Enter("ReportTransaction", {productId, std::to_string(price), currency, receipt, signature});
}

void PurchasingStore::SetPrice(const std::string& productOrStoreId, Price price) {
  std::lock_guard l(state_->m);
  state_->prices[productOrStoreId] = std::move(price);
}

void PurchasingStore::SetDataFile(std::string path) {
  std::lock_guard l(state_->m);
  state_->explicitFile = std::move(path);
}

std::string PurchasingStore::dataFile() const {
  std::lock_guard l(state_->m);
  return state_->file.empty() ? state_->explicitFile : state_->file;
}

std::vector<PendingPurchase> PurchasingStore::Pending() const {
  std::lock_guard l(state_->m);
  return state_->book.pending;
}

std::vector<OwnedPurchase> PurchasingStore::Owned() const {
  std::lock_guard l(state_->m);
  return state_->book.owned;
}

size_t PurchasingStore::DeliverLate() {
  std::vector<std::pair<std::string, std::string>> due;
  {
    std::lock_guard l(state_->m);
    for (const auto& orderId : state_->late)
      for (const auto& p : state_->book.pending)
        if (p.orderId == orderId) due.emplace_back(p.orderId, p.productId);
    state_->late.clear();
  }
  for (const auto& [orderId, productId] : due) Deliver(orderId, productId);
  return due.size();
}

bool PurchasingStore::Redeliver(const std::string& orderId) {
  std::string productId;
  {
    std::lock_guard l(state_->m);
    for (const auto& p : state_->book.pending)
      if (p.orderId == orderId) productId = p.productId;
    for (const auto& o : state_->book.owned)
      if (o.orderId == orderId) productId = o.productId;
  }
  if (productId.empty()) return false;
  Deliver(orderId, productId);
  return true;
}

void PurchasingStore::SetSubscriptionRemaining(const std::string& productId, int64_t seconds) {
  std::lock_guard l(state_->m);
  for (auto& o : state_->book.owned)
    if (o.productId == productId) o.expiresAt = UnixNow() + seconds;
  WriteBook(*state_);
}

void PurchasingStore::SetConfirmHook(std::function<void(const std::string&)> hook) {
  std::lock_guard l(state_->m);
  state_->confirmHook = std::move(hook);
}

void PurchasingStore::WithholdOrderIds(bool withhold) {
  std::lock_guard l(state_->m);
  state_->withholdOrderIds = withhold;
}

void PurchasingStore::Reset() {
  ResetHarness();
  initAnswers_.Reset();
  purchaseAnswers_.Reset();
  restoreAnswers_.Reset();
  std::lock_guard l(state_->m);
  state_->listener.reset();
  state_->started = false;
  state_->products.clear();
  state_->prices.clear();
  state_->explicitFile.clear();
  state_->file.clear();
  state_->book = PurchaseBook{};
  state_->late.clear();
  state_->deferredListener = nullptr;
  state_->confirmHook = nullptr;
  state_->withholdOrderIds = false;
  state_->lastFailure = {};
  state_->lastErrorCode.clear();
}

}  // namespace sdk::purchasing
