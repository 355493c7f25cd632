#include "src/account/sync/IDataConflictResolver.h"

namespace account::sync {

const char* SyncResultName(SyncResult result) {
  switch (result) {
    case SyncResult::Success: return "Success";
    case SyncResult::Fail: return "Fail";
    case SyncResult::NotAllowed: return "NotAllowed";
  }
  return "Fail";
}

const char* ResolveDataConflictResultName(ResolveDataConflictResult result) {
  switch (result) {
    case ResolveDataConflictResult::None: return "None";
    case ResolveDataConflictResult::SelectClient: return "SelectClient";
    case ResolveDataConflictResult::SelectServer: return "SelectServer";
    case ResolveDataConflictResult::Error: return "Error";
  }
  return "Error";
}

}  // namespace account::sync
