#include "sdk/native/SharedPreferences.h"

#include <map>
#include <mutex>

#include "sdk/native/Bridge.h"
#include "sdk/native/JavaException.h"

namespace sdk::native {
namespace {

using Value = std::variant<int32_t, float, std::string>;

struct State {
  std::mutex m;
  std::map<std::string, Value> values;
};

State& S() {
  static State s;
  return s;
}

const char* JavaTypeOf(const Value& v) {
  switch (v.index()) {
    case 0: return "java.lang.Integer";
    case 1: return "java.lang.Float";
    default: return "java.lang.String";
  }
}

template <class T>
T Get(const char* getter, const char* javaType, const std::string& key, T defaultValue) {
  Bridge::Enter(std::string("SharedPreferences.") + getter, {key});
  std::lock_guard l(S().m);
  auto it = S().values.find(key);
  if (it == S().values.end()) return defaultValue;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  throw JavaException(std::string("java.lang.ClassCastException: ") + JavaTypeOf(it->second) + " cannot be cast to " + javaType);
}

void Put(const std::string& key, Value v) {
  std::lock_guard l(S().m);
  S().values[key] = std::move(v);
}

}  // namespace

int32_t SharedPreferences::getInt(const std::string& key, int32_t d) { return Get<int32_t>("getInt", "java.lang.Integer", key, d); }
float SharedPreferences::getFloat(const std::string& key, float d) { return Get<float>("getFloat", "java.lang.Float", key, d); }
std::string SharedPreferences::getString(const std::string& key, const std::string& d) {
  return Get<std::string>("getString", "java.lang.String", key, d);
}

void SharedPreferences::putInt(const std::string& key, int32_t value) { Put(key, value); }
void SharedPreferences::putFloat(const std::string& key, float value) { Put(key, value); }
void SharedPreferences::putString(const std::string& key, const std::string& value) { Put(key, value); }

void SharedPreferences::remove(const std::string& key) {
  std::lock_guard l(S().m);
  S().values.erase(key);
}

void SharedPreferences::clear() {
  std::lock_guard l(S().m);
  S().values.clear();
}

}  // namespace sdk::native
