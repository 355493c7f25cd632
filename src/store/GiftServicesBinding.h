#pragma once
// Binds the remote profile's gift calls to the store's catalogue and wallet.
namespace store {

class GiftServicesBinding {
 public:
  // Run by the composition root at the first start-up phase.
  static void Bind();
};

}  // namespace store
