#include "sdk/notifications/LocalNotification.h"

#include <deque>
#include <mutex>
#include <optional>

#include "sdk/native/Bridge.h"
#include "sdk/native/JavaException.h"

namespace sdk::notifications {

struct LocalNotification::Impl {
  mutable std::mutex m;
  std::map<int, Notification> scheduled;
  std::vector<std::string> calls;
  std::map<std::string, std::deque<bool>> scripted;
  std::map<std::string, std::string> failures;

  // Records the call; throws a set failure; answers a scripted answer when one is queued.
  std::optional<bool> Enter(const std::string& method, int index) {
    std::lock_guard l(m);
    calls.push_back(method + " " + std::to_string(index));
    if (auto f = failures.find(method); f != failures.end()) {
      std::string message = f->second;
      failures.erase(f);
      throw native::JavaException(message);
    }
    auto s = scripted.find(method);
    if (s == scripted.end() || s->second.empty()) return std::nullopt;
    bool answer = s->second.front();
    s->second.pop_front();
    return answer;
  }
};

LocalNotification::Impl& LocalNotification::I() {
  static Impl impl;
  return impl;
}

LocalNotification& LocalNotification::instance() {
  native::Bridge::Enter("LocalNotification.instance");
  static LocalNotification one;
  return one;
}

bool LocalNotification::registNotification(const std::string& message, const std::string& title,
                                           const std::string& fireTime, bool soundOn, int index, bool bigText,
                                           const std::string& pictureName, const std::string& background) {
  auto scripted = I().Enter("registNotification", index);
  if (scripted && !*scripted) return false;
  std::lock_guard l(I().m);
  I().scheduled[index] = {message, title, fireTime, soundOn, index, bigText, pictureName, background};
  return true;
}

bool LocalNotification::unregistNotification(int index) {
  auto scripted = I().Enter("unregistNotification", index);
  if (scripted && !*scripted) return false;
  std::lock_guard l(I().m);
  I().scheduled.erase(index);
  return true;
}

std::map<int, Notification> LocalNotification::Scheduled() const {
  std::lock_guard l(I().m);
  return I().scheduled;
}

std::vector<std::string> LocalNotification::Calls() const {
  std::lock_guard l(I().m);
  return I().calls;
}

void LocalNotification::ScriptNext(const std::string& method, bool answer) {
  std::lock_guard l(I().m);
  I().scripted[method].push_back(answer);
}

void LocalNotification::FailNext(const std::string& method, const std::string& message) {
  std::lock_guard l(I().m);
  I().failures[method] = message;
}

void LocalNotification::Reset() {
  std::lock_guard l(I().m);
  I().scheduled.clear();
  I().calls.clear();
  I().scripted.clear();
  I().failures.clear();
}

}  // namespace sdk::notifications
