#pragma once
// The sync client's process state, shared by its three source files.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/CompletionSource.h"
#include "src/account/sync/MirrowenHelper.h"

namespace account::sync::detail {

struct MirrowenState {
  OrderedMap<DataConverterPtr> dataConverters;
  // The server objects and stamp of a SelectServer choice until the follow-up writes them.
  std::optional<DataObjectMap> tempServerDataObjects;
  std::optional<std::string> tempServerLastUpdatedAt;
  std::shared_ptr<IDataConflictResolver> dataConflictResolver;
  bool isSyncInitialized = false;
  ResolveDuplicateLoginResult tempResolveDuplicateLoginResult = ResolveDuplicateLoginResult::Error;
  int vantorSubscription = 0;
  foundation::AtomicEvent<> onSuccessDataSync;
  foundation::AtomicEvent<UploadFailReason> onFailUploadData;
  foundation::AtomicEvent<SyncResult, ResolveDataConflictResult> onCompleteDataSync;
  // One sync or upload at a time: the holder and the waiters in call order.
  bool busy = false;
  std::deque<engine::CompletionSource<void>> waiters;
  // The keys of the uploads built and not yet answered, one entry per upload.
  std::vector<std::vector<UploadClientDataParam>> inFlight;
};

MirrowenState& S();

}  // namespace account::sync::detail
