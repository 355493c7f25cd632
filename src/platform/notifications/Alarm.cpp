#include "src/platform/notifications/Alarm.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/notifications/AlarmAndroid.h"

namespace platform {
namespace {

using foundation::DateTime;
using SvcPlatform::Diagnostics::Debugger;

struct AlarmState final : engine::AppService {
  explicit AlarmState(engine::App&) {}
  bool loaded = false;
  std::vector<Alarm::Entry> entrys;
};

std::vector<Alarm::Entry> Parse(const std::string& text, bool& ok) {
  std::vector<Alarm::Entry> out;
  const auto json = nlohmann::json::parse(text, nullptr, false);
  ok = !json.is_discarded() && json.is_array();
  if (!ok) return out;
  for (const auto& item : json) {
    if (!item.is_object()) continue;
    Alarm::Entry e;
    if (auto it = item.find("key"); it != item.end() && it->is_string()) e.key = it->get<std::string>();
    if (auto it = item.find("index"); it != item.end() && it->is_number_integer()) e.index = it->get<int32_t>();
    if (auto it = item.find("title"); it != item.end() && it->is_string()) e.title = it->get<std::string>();
    if (auto it = item.find("msg"); it != item.end() && it->is_string()) e.msg = it->get<std::string>();
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<Alarm::Entry>& Entrys() {
  auto& s = engine::App::Current().Service<AlarmState>();
  if (!s.loaded) {
    s.loaded = true;
    Debugger::Verbose("Alarm static initializer called");
    if (engine::Prefs::HasKey(Alarm::kListKey)) {
      bool ok = false;
      const std::string text = engine::Prefs::GetString(Alarm::kListKey, "");
      auto parsed = Parse(text, ok);
      if (ok) {
        s.entrys = std::move(parsed);
      } else {
        // Unreadable: start with no entries and leave the stored text for the next
        // write to replace, rather than fail every later registration.
        Debugger::Error("Alarm: the stored list is not a JSON list and is ignored : " + text.substr(0, 64));
      }
    }
  }
  return s.entrys;
}

void CheckTexts(const std::string& key, const std::string& title, const std::string& message) {
  Debugger::Assert(!key.empty(), "Alarm.Register key instance is null or empty");
  Debugger::Assert(!title.empty(), "Alarm.Register title instance is null or empty");
  Debugger::Assert(!message.empty(), "Alarm.Resgister message instance is null or empty");
}

void StoreList() { engine::Prefs::SetString(Alarm::kListKey, Alarm::ToJson(Entrys())); }

}  // namespace

std::string Alarm::ToJson(const std::vector<Entry>& entries) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& e : entries) {
    nlohmann::ordered_json item;
    item["key"] = e.key;
    item["index"] = e.index;
    item["title"] = e.title;
    item["msg"] = e.msg;
    list.push_back(std::move(item));
  }
  return list.dump();
}

void Alarm::Register(const std::string& key, const std::string& title, const std::string& message,
                     const DateTime& alarmTime, bool isSoundEnabled, bool bigText, const std::string& pictureName,
                     const std::string& background) {
  CheckTexts(key, title, message);
  const double hours = (alarmTime - DateTime::Now()).TotalHours();
  if (hours > 0) Register(key, title, message, hours, isSoundEnabled, bigText, pictureName, background);
}

void Alarm::Register(const std::string& key, const std::string& title, const std::string& message, double intervalHours,
                     bool isSoundEnabled, bool bigText, const std::string& pictureName, const std::string& background) {
  CheckTexts(key, title, message);
  Unregister(key);
  const std::string storedKey = PREFIX + key;
  const int32_t index = RegisterInternal(storedKey, title, message, DateTime::Now().AddHours(intervalHours), isSoundEnabled,
                                         bigText, pictureName, background);
  engine::Prefs::SetInt(storedKey, index);
  engine::Prefs::Save();
}

int32_t Alarm::RegisterInternal(const std::string& storedKey, const std::string& title, const std::string& message,
                                const DateTime& fireTime, bool isSoundEnabled, bool bigText, const std::string& pictureName,
                                const std::string& background) {
  Debugger::Assert(!title.empty(), "Alarm.RegisterInternal title instance is null or empty");
  Debugger::Assert(!message.empty(), "Alarm.RegisterInternal message instance is null or empty");
  Debugger::Assert(!storedKey.empty(), "Alarm.RegisterInternal key instance is null or empty");
  auto& list = Entrys();
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.index < b.index; });
  int32_t index = 0;
  while (static_cast<size_t>(index) < list.size() && list[index].index == index) ++index;
  Debugger::Verbose("Alarm.Register index : " + std::to_string(index) + " title:" + title + " message:" + message +
                    " date:" + fireTime.ToGeneralString() + " isSoundEnabled:" + (isSoundEnabled ? "True" : "False") +
                    " bigText:" + (bigText ? "True" : "False") + " pictureName:" + pictureName);
  list.push_back({storedKey, index, title, message});
  AlarmAndroid::Register(index, title, message, fireTime, isSoundEnabled, bigText, pictureName, background);
  StoreList();
  return index;
}

void Alarm::Unregister(const std::string& key) {
  const std::string storedKey = PREFIX + key;
  if (!engine::Prefs::HasKey(storedKey)) return;
  UnregisterInternal(engine::Prefs::GetInt(storedKey, -1));
  engine::Prefs::DeleteKey(storedKey);
  engine::Prefs::Save();
}

void Alarm::UnregisterInternal(int32_t index) {
  Debugger::Verbose("Alarm.Unregister index:" + std::to_string(index));
  Debugger::Assert(index >= 0, "Alarm.Unregister index is less than 0");
  auto& list = Entrys();
  AlarmAndroid::Unregister(list, index);
  std::erase_if(list, [index](const Entry& e) { return e.index == index; });
  StoreList();
}

void Alarm::AllUnregister() {
  Debugger::Verbose("Alarm.AllUnregister");
  auto& list = Entrys();
  AlarmAndroid::AllUnregister(list);
  for (const auto& e : list)
    if (!e.key.empty()) engine::Prefs::DeleteKey(e.key);
  list.clear();
  StoreList();
}

int Alarm::AlarmCount() { return static_cast<int>(Entrys().size()); }
std::vector<Alarm::Entry> Alarm::Entries() { return Entrys(); }

}  // namespace platform
