#pragma once
// The cloud data-sync service: one copy of the save data per login account, stamped
// with an opaque `lastUpdatedAt` that changes on every write. POST only:
//   <root>/LoadDataIfNotEqual     JSON {deviceId, lastUpdatedAt, keyCounts}
//       -> "firstSync" without a copy; {success, isEqual: true} for the copy's own stamp;
//          else {success, isEqual: false, lastUpdatedAt, serverData}
//   <root>/UpdateDeviceId         JSON {deviceId} -> records the account's device
//   <root>/ReplaceDataIfNotEqual  gzip form deviceId, lastUpdatedAt, clientData[key]=...
//       [, chosenOverUpdatedAt]
//       -> "No Need for Data Sync" when the copy holds exactly clientData; else replaces
//          the copy when lastUpdatedAt is its stamp, or chosenOverUpdatedAt is (the player
//          chose the device's data over that copy); any other stamp is a stale write,
//          "failure" "Stale lastUpdatedAt", and the copy stays
//   <root>/UpdateData             gzip form deviceId, maps[key]=... -> writes those objects
// Every request needs the "apiKey" of a live session of the login service beside it, or
// is answered 401 "Invalid authentication credentials". A write from a device other than
// the one the account last recorded is a "failure" "Unauthorized device"; the first
// write of an account records its device. Any thread.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/core/Service.h"

namespace peer {

class Call;
class LoginService;

struct SyncServiceOptions {
  std::string root = "/mirrowen";
};

class SyncService : public Service {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;
  static constexpr const char* kChosenOverField = "chosenOverUpdatedAt";
  static constexpr const char* kStaleStamp = "Stale lastUpdatedAt";
  struct Copy {
    std::string lastUpdatedAt;
    std::string deviceId;  // the device last recorded; empty when none
    Entries data;          // data objects by data key, in the order first written
  };

  SyncService(LoginService& login, SyncServiceOptions options = {});

  std::string root() const;

  // Views and seeding for tests.
  std::optional<Copy> CopyOf(const std::string& userId);
  std::string RecordedDevice(const std::string& userId);
  // Writes objects into the account's copy as another device would, with a new stamp.
  std::string WriteCopy(const std::string& userId, const Entries& objects);
  // The account has no copy and no recorded device any more.
  void DropCopy(const std::string& userId);
  // Hooks: "/UpdateDeviceId" answers "failure" while refused; the next `count` answers
  // to "/UpdateData" wait `ms` first.
  void RefuseDeviceIdUpdates(bool refuse);
  void DelayNextUploads(int count, int ms);

  // A URL-form body as pairs in order, the values unescaped; "maps[k]" stays one key.
  static Entries DecodeForm(const std::string& body);
  // The entries under `name[...]` of a decoded form, keyed by what is in the brackets.
  static Entries Member(const Entries& form, const std::string& name);

  void CreateTables(Database& db) override;
  void AddRoutes(Routes& routes) override;
  // {"root": "/mirrowen"}
  void Seed(const nlohmann::json& part) override;

 private:
  void LoadDataIfNotEqual(Call& call, const std::string& userId);
  void UpdateDeviceId(Call& call, const std::string& userId);
  void ReplaceDataIfNotEqual(Call& call, const std::string& userId);
  void UpdateData(Call& call, const std::string& userId);

  std::optional<Copy> Read(const std::string& userId);
  std::string DeviceOf(const std::string& userId);
  // Stores the copy's objects with a new stamp and returns the stamp.
  std::string Write(const std::string& userId, const Entries& data);
  std::string NewStamp();

  LoginService& login_;
  std::mutex m_;
  SyncServiceOptions options_;
  bool refuseDeviceIds_ = false;
  int delayCount_ = 0;
  int delayMs_ = 0;
  uint64_t writes_ = 0;
};

}  // namespace peer
