#pragma once
// One update manager made by the in-app update library stand-in. A light handle: it
// answers through the library that made it and is valid while that library lives.
#include <functional>

#include "sdk/appupdate/AppUpdateTypes.h"

namespace sdk::appupdate {

class AppUpdateLibrary;

class AppUpdateManager {
 public:
  using InfoCallback = std::function<void(UpdateInfoResult result)>;
  using UpdateCallback = std::function<void(UpdateOutcome outcome)>;

  // The callback comes once (unless the test holds it back for good).
  void RequestUpdateInfo(InfoCallback onDone) const;
  void StartUpdate(const UpdateInfo& info, const UpdateOptions& options, UpdateCallback onDone) const;
  int id() const { return id_; }

 private:
  friend class AppUpdateLibrary;
  AppUpdateManager(AppUpdateLibrary* library, int id) : library_(library), id_(id) {}
  AppUpdateLibrary* library_;
  int id_;
};

}  // namespace sdk::appupdate
