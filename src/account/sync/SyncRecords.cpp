#include "src/account/sync/SyncRecords.h"

namespace account::sync {
namespace {
foundation::Json MapJson(const TextMap& map) {
  foundation::Json out = foundation::Json::object();
  for (const auto& [key, value] : map) out[key] = value;
  return out;
}
}  // namespace

void to_json(foundation::Json& j, const ReplaceDataIfNotEqualParam& p) {
  j = foundation::Json::object();
  j["deviceId"] = p.deviceId;
  j["lastUpdatedAt"] = p.lastUpdatedAt;
  j["clientData"] = MapJson(p.clientData);
  if (p.chosenOverUpdatedAt) j["chosenOverUpdatedAt"] = *p.chosenOverUpdatedAt;
}

void to_json(foundation::Json& j, const UpdateDataParam& p) {
  j = foundation::Json::object();
  j["deviceId"] = p.deviceId;
  j["maps"] = MapJson(p.maps);
}

void from_json(const foundation::Json& j, LoadDataIfNotEqualResult& r) {
  foundation::JsonReadMember(j, "result", r.result);
  foundation::JsonReadMember(j, "reason", r.reason);
  foundation::JsonReadMember(j, "isEqual", r.isEqual);
  foundation::JsonReadMember(j, "lastUpdatedAt", r.lastUpdatedAt);
  r.serverData.reset();
  if (!j.is_object()) return;
  auto it = j.find("serverData");
  if (it == j.end() || it->is_null()) return;
  if (!it->is_object()) throw foundation::JsonSerializationException("serverData is not an object");
  TextMap data;
  for (const auto& [key, value] : it->items()) data.emplace(key, value.get<std::string>());
  r.serverData = std::move(data);
}

const char* UploadFailReasonName(UploadFailReason reason) {
  switch (reason) {
    case UploadFailReason::SessionExpired: return "SessionExpired";
    case UploadFailReason::ServerUpdateFail: return "ServerUpdateFail";
    case UploadFailReason::NeedUpdateClient: return "NeedUpdateClient";
    case UploadFailReason::NeedHelpContact: return "NeedHelpContact";
    case UploadFailReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

UploadFailReason Constants::ReasonStrToUploadFailReason(const std::optional<std::string>& reason) {
  if (!reason) return UploadFailReason::Unknown;
  static const std::pair<const char*, UploadFailReason> kReasons[] = {
      {"Unauthorized device", UploadFailReason::SessionExpired},
      {"Error occured in update server data ", UploadFailReason::ServerUpdateFail},
      {"Invalid input", UploadFailReason::NeedUpdateClient},
      {"Error occured in update data", UploadFailReason::NeedHelpContact},
  };
  for (const auto& [text, value] : kReasons)
    if (*reason == text) return value;
  return UploadFailReason::Unknown;
}

}  // namespace account::sync
