#pragma once
// The store driver's state that lives with the current App: the start state, the
// purchase in flight, the latest outputs, the payer flag and the driver itself. A new
// App (each test makes one) starts from None with nothing in flight.
#include <functional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Ref.h"
#include "src/store/IAPHelper.h"
#include "src/store/StoreOutputs.h"

namespace store {

struct IapState final : engine::AppService {
  explicit IapState(engine::App&) {}
  static IapState& Get() { return engine::App::Current().Service<IapState>(); }

  engine::Ref<IAPHelper> helper;
  InitStateType initState = InitStateType::None;
  bool isPurchasing = false;
  std::string purchasingProductId;  // the shop item id of the purchase in flight
  InitializationOutput latestInit;
  PurchaseOutput latestPurchase;
  bool isRich = false;
  bool isRichRead = false;  // the stored payer key was read in this App
  std::function<void()> onFinishInitialize;
};

}  // namespace store
