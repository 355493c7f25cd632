#pragma once
// The game's choice between the device's save data and the server copy when they differ.
// It may ask the player and take as long as that takes.
#include <string>

#include "engine/task/Task.h"
#include "src/account/sync/DataConverterBase.h"

namespace account::sync {

enum class SyncResult { Success = 0, Fail = 1, NotAllowed = 2 };
const char* SyncResultName(SyncResult result);

enum class ResolveDataConflictResult {
  None = 0,          // no choice made
  SelectClient = 1,  // keep the device's data and write them to the server
  SelectServer = 2,  // take the server's data onto the device
  Error = 3,         // no choice possible
};
const char* ResolveDataConflictResultName(ResolveDataConflictResult result);

class IDataConflictResolver {
 public:
  virtual ~IDataConflictResolver() = default;
  virtual bool IsReadyToResolve() const = 0;
  virtual engine::Task<ResolveDataConflictResult> Execute(const std::string& clientLastUpdatedAt,
                                                          const DataObjectMap& clientData,
                                                          const std::string& serverLastUpdatedAt,
                                                          const DataObjectMap& serverData) = 0;
};

}  // namespace account::sync
