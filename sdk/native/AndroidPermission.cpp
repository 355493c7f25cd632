#include "sdk/native/AndroidPermission.h"

#include <mutex>
#include <set>

#include "sdk/native/Bridge.h"

namespace sdk::native {
namespace {

struct State {
  std::mutex m;
  std::set<std::string> granted;
  bool playerGrants = false;
  std::vector<std::string> requested;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

bool AndroidPermission::HasUserAuthorizedPermission(const std::string& permission) {
  Bridge::Enter("Permission.HasUserAuthorizedPermission", {permission});
  std::lock_guard l(S().m);
  return S().granted.count(permission) != 0;
}

void AndroidPermission::RequestUserPermission(const std::string& permission) {
  Bridge::Enter("Permission.RequestUserPermission", {permission});
  std::lock_guard l(S().m);
  S().requested.push_back(permission);
  if (S().playerGrants) S().granted.insert(permission);
}

void AndroidPermission::SetGranted(const std::string& permission, bool granted) {
  std::lock_guard l(S().m);
  if (granted) S().granted.insert(permission);
  else S().granted.erase(permission);
}

void AndroidPermission::SetPlayerGrants(bool grants) {
  std::lock_guard l(S().m);
  S().playerGrants = grants;
}

std::vector<std::string> AndroidPermission::Requested() {
  std::lock_guard l(S().m);
  return S().requested;
}

void AndroidPermission::Reset() {
  std::lock_guard l(S().m);
  S().granted.clear();
  S().playerGrants = false;
  S().requested.clear();
}

}  // namespace sdk::native
