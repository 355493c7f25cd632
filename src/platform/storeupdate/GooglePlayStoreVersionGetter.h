#pragma once
// The version Google Play offers: the available version code from the in-app update
// library, kept once received. Without an answer it gives the installed version's text
// (no code), which keeps every code-carrying suggestion comparable by text.
#include <optional>

#include "src/platform/storeupdate/IStoreVersionGetter.h"

namespace SvcModule::StoreUpdateGoogleStore {

class GooglePlayStoreVersionGetter : public StoreUpdateBase::IStoreVersionGetter {
 public:
  engine::Task<Utility::SvcVersion> Get(engine::CancellationToken cancellation) override;

  std::optional<Utility::SvcVersion> cache;
};

}  // namespace SvcModule::StoreUpdateGoogleStore
