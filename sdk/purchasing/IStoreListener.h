#pragma once
// What the app gives the store to hear from it. Every call comes on the main thread (the
// stand-in's reports go through the engine's main-thread queue).
#include <optional>
#include <string>

#include "sdk/purchasing/PurchasingTypes.h"

namespace sdk::purchasing {

class StoreController;
class StoreExtensions;

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  // A completed purchase: from a purchase call, a restore, or one still pending with the
  // store from an earlier run.
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(const std::optional<Product>& product, PurchaseFailureReason reason) = 0;
  // The controller and extensions stay valid for the rest of the process.
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
};

}  // namespace sdk::purchasing
