#pragma once
// The cloud data-sync client as the game calls it, in its least form: there is no sync
// service behind it yet, so syncing is never initialised or ready and every upload stops
// at that gate with its log lines. The requests are kept per App so that callers can be
// checked; the sync client proper fills this in and keeps the calls.
#include <vector>

#include "src/account/UploadClientDataParam.h"

namespace account {

class MirrowenHelper {
 public:
  // Fire and forget: the caller is never told the outcome.
  static void UploadClientDatas(const std::vector<UploadClientDataParam>& params);

  static bool IsSyncInitialized() { return false; }
  static bool IsReadyToSync() { return false; }

  // Every upload request of the current App, oldest first (tests and tools).
  static std::vector<std::vector<UploadClientDataParam>> RequestedUploads();
};

}  // namespace account
