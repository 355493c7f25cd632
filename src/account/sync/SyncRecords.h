#pragma once
// The sync service's request and reply records and the reasons an upload can fail.
// Data maps keep their insertion order: the form encoding and the peer rely on it.
// The JSON records are written with the field names as keys; a key missing from a reply
// leaves its field at its default, and a reply without `serverData` is told apart from
// one with an empty map.
#include <cstdint>
#include <optional>
#include <string>

#include "src/account/sync/OrderedMap.h"

#include "src/foundation/core/Json.h"

namespace account::sync {

// Data objects by data key, in insertion order; a second entry of one key is refused.
using TextMap = OrderedMap<std::string>;

struct LoadDataIfNotEqualParam {
  std::string deviceId;
  std::string lastUpdatedAt;
  int32_t keyCounts = 0;
};
NF_JSON_RECORD(LoadDataIfNotEqualParam, deviceId, lastUpdatedAt, keyCounts)

struct UpdateDeviceIdParam {
  std::string deviceId;
};
NF_JSON_RECORD(UpdateDeviceIdParam, deviceId)

struct ReplaceDataIfNotEqualParam {
  std::string deviceId;
  std::string lastUpdatedAt;
  TextMap clientData;
  // Set when the player chose this device's data over the server copy: that copy's stamp,
  // so the service knows the write replaces exactly what the player saw. Sent as
  // "chosenOverUpdatedAt" after the other fields; absent otherwise.
  std::optional<std::string> chosenOverUpdatedAt;
};
void to_json(foundation::Json& j, const ReplaceDataIfNotEqualParam& p);

struct UpdateDataParam {
  std::string deviceId;
  TextMap maps;
};
void to_json(foundation::Json& j, const UpdateDataParam& p);

struct LoadDataIfNotEqualResult {
  std::string result;
  std::string reason;
  bool isEqual = false;
  std::string lastUpdatedAt;
  std::optional<TextMap> serverData;
};
void from_json(const foundation::Json& j, LoadDataIfNotEqualResult& r);

struct ReplaceDataIfNotEqualResult {
  std::string result;
  std::string reason;
  std::string lastUpdatedAt;
};
NF_JSON_RECORD(ReplaceDataIfNotEqualResult, result, reason, lastUpdatedAt)

struct UpdateDataResult {
  std::string result;
  std::string reason;
  std::string lastUpdatedAt;
};
NF_JSON_RECORD(UpdateDataResult, result, reason, lastUpdatedAt)

struct UpdateDeviceIdResult {
  std::string result;
  std::string reason;
};
NF_JSON_RECORD(UpdateDeviceIdResult, result, reason)

// Why an upload failed, as the service's "failure" reply gives it.
enum class UploadFailReason {
  SessionExpired = 0,
  ServerUpdateFail = 1,
  NeedUpdateClient = 2,
  NeedHelpContact = 3,
  Unknown = 4,
};
const char* UploadFailReasonName(UploadFailReason reason);

struct Constants {
  // The reason texts are compared exactly, trailing blank included.
  static UploadFailReason ReasonStrToUploadFailReason(const std::optional<std::string>& reason);
};

}  // namespace account::sync
