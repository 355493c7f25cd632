/*
 * Keeps one server copy of key/value data per user in SQLite, with a stamp renewed on each write,
 * and records which device may write it. A request passes the wrapper in AddRoutes, which may
 * delay it, checks the session and takes the lock, then calls a handler that works through Read,
 * DeviceOf and Write. Those helpers take no lock themselves, so their callers must hold m_, as
 * CopyOf and WriteCopy do. The stamp a client sends back lets a replace based on an outdated copy
 * be refused.
 */
#include "peer/sync/SyncService.h"

#include <chrono>

#include "engine/web/UrlEscape.h"
#include "peer/core/Call.h"
#include "peer/core/Database.h"
#include "peer/core/Routes.h"
#include "peer/login/LoginService.h"

namespace peer {
namespace {

using Json = nlohmann::ordered_json;

Json Answer(const std::string& result, const std::string& reason) {
  Json out;
  out["result"] = result;
  out["reason"] = reason;
  return out;
}

std::string TextOf(const Json& body, const char* name) {
  auto it = body.find(name);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<std::string> FormValue(const SyncService::Entries& form, const std::string& name) {
  for (const auto& [k, v] : form)
    if (k == name) return v;
  return std::nullopt;
}

// Entries become one JSON object in their order. A repeated key ends up once, at its first place
// with its last value: a=1, b=2, a=3 gives {"a":"3","b":"2"}.
std::string ToText(const SyncService::Entries& data) {
  Json out = Json::object();
  for (const auto& [k, v] : data) out[k] = v;
  return out.dump();
}

// Text that is not a JSON object reads as no entries. A value that is not a string is kept as its
// JSON form, so 5 becomes "5".
SyncService::Entries FromText(const std::string& text) {
  SyncService::Entries out;
  const Json data = Json::parse(text, nullptr, false);
  if (!data.is_object()) return out;
  for (const auto& [k, v] : data.items()) out.emplace_back(k, v.is_string() ? v.get<std::string>() : v.dump());
  return out;
}

// Writes `objects` into `data`: a key already there keeps its place.
void Merge(SyncService::Entries& data, const SyncService::Entries& objects) {
  for (const auto& [k, v] : objects) {
    bool found = false;
    for (auto& [dk, dv] : data)
      if (dk == k) dv = v, found = true;
    if (!found) data.emplace_back(k, v);
  }
}

}  // namespace

SyncService::SyncService(LoginService& login, SyncServiceOptions options)
    : Service("sync"), login_(login), options_(std::move(options)) {}

std::string SyncService::root() const { return options_.root; }

void SyncService::CreateTables(Database& db) {
  db.Exec(
      "CREATE TABLE IF NOT EXISTS sync_copies (user_id TEXT PRIMARY KEY, last_updated_at TEXT NOT NULL,"
      " data TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS sync_devices (user_id TEXT PRIMARY KEY, device_id TEXT NOT NULL);");
}

// Splits at & before unescaping, so an escaped & or = stays inside its value. Empty pieces are
// skipped and a name without = gets an empty value: a=1&&b gives a with 1 and b with nothing.
SyncService::Entries SyncService::DecodeForm(const std::string& body) {
  Entries out;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    if (!pair.empty()) {
      const size_t eq = pair.find('=');
      out.emplace_back(pair.substr(0, eq), eq == std::string::npos ? "" : engine::web::UrlUnescape(pair.substr(eq + 1)));
    }
    start = end + 1;
  }
  return out;
}

// Collects name[key] fields under their inner key. For the name maps, the prefix takes 5 of the 7
// characters of maps[3] and the bracket one, leaving "3"; maps[] has no key and is skipped.
SyncService::Entries SyncService::Member(const Entries& form, const std::string& name) {
  Entries out;
  const std::string prefix = name + "[";
  for (const auto& [k, v] : form)
    if (k.size() > prefix.size() + 1 && k.compare(0, prefix.size(), prefix) == 0 && k.back() == ']')
      out.emplace_back(k.substr(prefix.size(), k.size() - prefix.size() - 1), v);
  return out;
}

// The counter keeps two writes within one millisecond apart, such as 1700000000000-1 and
// 1700000000000-2.
std::string SyncService::NewStamp() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return std::to_string(ms) + "-" + std::to_string(++writes_);
}

// Returns nothing when the user has no copy, which is not the same as a copy without entries. A
// device can be on record before any copy exists.
std::optional<SyncService::Copy> SyncService::Read(const std::string& userId) {
  auto rows = database().Query("SELECT last_updated_at, data FROM sync_copies WHERE user_id = ?", {userId});
  if (rows.empty()) return std::nullopt;
  return Copy{Database::Text(rows[0][0]), DeviceOf(userId), FromText(Database::Text(rows[0][1]))};
}

std::string SyncService::Write(const std::string& userId, const Entries& data) {
  const std::string stamp = NewStamp();
  database().Exec("INSERT OR REPLACE INTO sync_copies (user_id, last_updated_at, data) VALUES (?, ?, ?)",
                  {userId, stamp, ToText(data)});
  return stamp;
}

std::optional<SyncService::Copy> SyncService::CopyOf(const std::string& userId) {
  std::lock_guard l(m_);
  return Read(userId);
}

std::string SyncService::RecordedDevice(const std::string& userId) {
  std::lock_guard l(m_);
  return DeviceOf(userId);
}

std::string SyncService::DeviceOf(const std::string& userId) {
  auto rows = database().Query("SELECT device_id FROM sync_devices WHERE user_id = ?", {userId});
  return rows.empty() ? "" : Database::Text(rows[0][0]);
}

// Merges into the copy, or starts one, under a single lock so that no other write falls between
// the read and the write. It tests neither device nor stamp.
std::string SyncService::WriteCopy(const std::string& userId, const Entries& objects) {
  std::lock_guard l(m_);
  Entries data = Read(userId).value_or(Copy{}).data;
  Merge(data, objects);
  return Write(userId, data);
}

// Both rows go, so the user's next sync starts as a first one and any device may claim it.
void SyncService::DropCopy(const std::string& userId) {
  std::lock_guard l(m_);
  database().Exec("DELETE FROM sync_copies WHERE user_id = ?", {userId});
  database().Exec("DELETE FROM sync_devices WHERE user_id = ?", {userId});
}

void SyncService::RefuseDeviceIdUpdates(bool refuse) {
  std::lock_guard l(m_);
  refuseDeviceIds_ = refuse;
}

void SyncService::DelayNextUploads(int count, int ms) {
  std::lock_guard l(m_);
  delayCount_ = count;
  delayMs_ = ms;
}

void SyncService::LoadDataIfNotEqual(Call& call, const std::string& userId) {
  const Json body = Json::parse(call.request.body, nullptr, false);
  if (!body.is_object()) return call.Json(400, Answer("failure", "malformed request"));
  const auto copy = Read(userId);
  if (!copy) return call.Json(200, Answer("firstSync", "no copy yet"));
  Json out = Answer("success", "");
  // A request without a stamp compares as empty, which no stamp from NewStamp is, so it is sent
  // the data. Equal stamps spare sending them.
  out["isEqual"] = TextOf(body, "lastUpdatedAt") == copy->lastUpdatedAt;
  out["lastUpdatedAt"] = copy->lastUpdatedAt;
  if (!out["isEqual"].get<bool>()) {
    Json data = Json::object();
    for (const auto& [k, v] : copy->data) data[k] = v;
    out["serverData"] = data;
  }
  call.Json(200, out);
}

// Overwrites the recorded device whichever it was, which lets another device take over; from then
// on the earlier one's writes are refused as unauthorized.
void SyncService::UpdateDeviceId(Call& call, const std::string& userId) {
  const Json body = Json::parse(call.request.body, nullptr, false);
  const std::string deviceId = body.is_object() ? TextOf(body, "deviceId") : "";
  if (deviceId.empty()) return call.Json(200, Answer("failure", "Invalid input"));
  if (refuseDeviceIds_) return call.Json(200, Answer("failure", "device id update refused"));
  database().Exec("INSERT OR REPLACE INTO sync_devices (user_id, device_id) VALUES (?, ?)", {userId, deviceId});
  call.Json(200, Answer("success", ""));
}

void SyncService::ReplaceDataIfNotEqual(Call& call, const std::string& userId) {
  const Entries form = DecodeForm(call.request.body);
  const std::string deviceId = FormValue(form, "deviceId").value_or("");
  if (deviceId.empty()) return call.Json(200, Answer("failure", "Invalid input"));
  const std::string recorded = DeviceOf(userId);
  if (!recorded.empty() && recorded != deviceId) return call.Json(200, Answer("failure", "Unauthorized device"));
  const Entries clientData = Member(form, "clientData");
  const auto copy = Read(userId);
  // Compares keys, values and order. This comes before the stamp test, so a client that repeats a
  // replace after losing the answer gets the current stamp instead of a refusal. Nothing is
  // written, so the stamp stays valid for others that hold it.
  if (copy && copy->data == clientData) {
    Json out = Answer("No Need for Data Sync", "the copy holds these data");
    out["lastUpdatedAt"] = copy->lastUpdatedAt;
    return call.Json(200, out);
  }
  // Only a writer that has seen the copy as it stands may replace it: with its own stamp,
  // or, when the player chose this device's data over the server copy, with the stamp of
  // the copy it chose over. Anything older would throw away a newer write.
  if (copy) {
    const std::string stamp = FormValue(form, "lastUpdatedAt").value_or("");
    const std::string chosenOver = FormValue(form, kChosenOverField).value_or("");
    // With the copy at 1700000000000-2, a client that sends 1700000000000-1 is refused unless its
    // chosen-over field names 1700000000000-2. If neither field is sent, both read as empty and
    // match no stamp.
    if (stamp != copy->lastUpdatedAt && chosenOver != copy->lastUpdatedAt)
      return call.Json(200, Answer("failure", kStaleStamp));
  }
  // Recorded only after the tests above, so a refused request does not claim the user for its
  // device.
  if (recorded.empty())
    database().Exec("INSERT OR REPLACE INTO sync_devices (user_id, device_id) VALUES (?, ?)", {userId, deviceId});
  Json out = Answer("success", "");
  out["lastUpdatedAt"] = Write(userId, clientData);
  call.Json(200, out);
}

// Merges the sent maps into the copy, so keys that are not sent stay, unlike in a replace. No
// stamp is compared: the device check decides who may write.
void SyncService::UpdateData(Call& call, const std::string& userId) {
  const Entries form = DecodeForm(call.request.body);
  const std::string deviceId = FormValue(form, "deviceId").value_or("");
  const Entries maps = Member(form, "maps");
  if (deviceId.empty() || maps.empty()) return call.Json(200, Answer("failure", "Invalid input"));
  const std::string recorded = DeviceOf(userId);
  if (!recorded.empty() && recorded != deviceId) return call.Json(200, Answer("failure", "Unauthorized device"));
  if (recorded.empty())
    database().Exec("INSERT OR REPLACE INTO sync_devices (user_id, device_id) VALUES (?, ?)", {userId, deviceId});
  Entries data = Read(userId).value_or(Copy{}).data;
  Merge(data, maps);
  Json out = Answer("success", "");
  out["lastUpdatedAt"] = Write(userId, data);
  call.Json(200, out);
}

void SyncService::AddRoutes(Routes& routes) {
  using Handler = void (SyncService::*)(Call&, const std::string&);
  // Wraps a handler in the steps the routes share; upload marks the one that DelayNextUploads
  // applies to. The delay is taken under the lock but waited out after its release, so other
  // requests can go on meanwhile. It is used up even if the session check then fails.
  auto route = [this](Handler handler, bool upload) {
    return [this, handler, upload](Call& call) {
      int delay = 0;
      {
        std::lock_guard l(m_);
        if (upload && delayCount_ > 0) {
          --delayCount_;
          delay = delayMs_;
        }
      }
      if (delay > 0 && !call.Delay(delay)) return;
      // The session is checked outside this service's lock: the login service has its own.
      const auto userId = login_.SessionOwner(call.request.Header("apiKey").value_or(""));
      if (!userId) return call.Json(401, Answer("failure", LoginService::kSessionExpired));
      // Held through the whole handler, so its read, tests and write act as one step against other
      // requests.
      std::lock_guard l(m_);
      (this->*handler)(call, *userId);
    };
  };
  routes.Post(options_.root + "/LoadDataIfNotEqual", route(&SyncService::LoadDataIfNotEqual, false));
  routes.Post(options_.root + "/UpdateDeviceId", route(&SyncService::UpdateDeviceId, false));
  routes.Post(options_.root + "/ReplaceDataIfNotEqual", route(&SyncService::ReplaceDataIfNotEqual, false));
  routes.Post(options_.root + "/UpdateData", route(&SyncService::UpdateData, true));
}

void SyncService::Seed(const nlohmann::json& part) {
  std::lock_guard l(m_);
  options_.root = part.value("root", options_.root);
}

}  // namespace peer
