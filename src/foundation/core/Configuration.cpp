#include "src/foundation/core/Configuration.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/JsonReader.h"
#include "src/foundation/core/TabbedJsonSerializer.h"
#include "src/foundation/core/Tollary/Debugger.h"

namespace SvcModule::ConfigurationSystem {
namespace {

using foundation::Json;

std::unique_ptr<Configuration::Dictionary> g_dictionary;

// Raised after the not-an-object line has been written, so it is not reported twice.
class NotAnObject : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string ValueText(const Json& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

}  // namespace

bool Configuration::Loaded() { return g_dictionary != nullptr; }

void Configuration::ResetForTesting() { g_dictionary.reset(); }

void Configuration::LoadOrCreate() {
  std::optional<std::string> text;
  if (engine::App::TryCurrent()) text = engine::Resources::TryLoadText(FileName);
  Apply(text ? *text : "{}");
}

engine::Task<void> Configuration::LoadOrCreateAsync() {
  std::string text = "{}";
  // A missing resource is an empty configuration, not a failed load.
  if (engine::App::TryCurrent() && engine::Resources::Exists(FileName)) {
    engine::CompletionSource<std::optional<std::string>> source;
    engine::Resources::LoadTextAsync(FileName).OnCompleted(
        [source](const engine::ResourceRequest& request) mutable { source.TrySetResult(request.text()); });
    auto loaded = co_await source.task();
    if (loaded) text = *loaded;
  }
  Apply(text);
}

engine::Task<bool> Configuration::TryLoadAsync() {
  std::exception_ptr error;
  try {
    co_await LoadOrCreateAsync();
  } catch (...) {
    error = std::current_exception();
  }
  co_return error ? ReportLoadFailure(error) : true;
}

double Configuration::RealTime() {
  return engine::App::TryCurrent() ? engine::Time::realtimeSinceStartup() : 0.0;
}

void Configuration::LogLoadTime(double seconds) {
  std::ostringstream text;
  text << seconds;
  Tollary::Diagnostics::Debugger::Verbose("Configuration LoadTime : " + text.str());
}

void Configuration::Apply(const std::string& json) {
  Json parsed = foundation::JsonReader::Parse(json);  // not JSON at all: the reader's error goes up
  if (!parsed.is_object()) {
    engine::Console::LogError(json + "을 json 역직렬화할 수 없습니다.");
    throw NotAnObject(std::string(FileName) + " does not hold a JSON object");
  }
  auto next = std::make_unique<Dictionary>();
  for (auto it = parsed.begin(); it != parsed.end(); ++it) (*next)[it.key()] = it.value();
  g_dictionary = std::move(next);
}

bool Configuration::TryLoad() {
  try {
    LoadOrCreate();
    return true;
  } catch (...) {
    return ReportLoadFailure(std::current_exception());
  }
}

bool Configuration::ReportLoadFailure(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const NotAnObject&) {
    // Already reported with the text itself.
  } catch (const std::exception& e) {
    engine::Console::LogError(std::string("Configuration.LoadOrCreate: ") + FileName + " is not valid JSON: " + e.what());
  } catch (...) {
    engine::Console::LogError(std::string("Configuration.LoadOrCreate: ") + FileName + " could not be loaded");
  }
  return false;
}

const Json* Configuration::Find(const std::string& key) {
  if (!g_dictionary) return nullptr;
  auto it = g_dictionary->find(key);
  return it == g_dictionary->end() ? nullptr : &it->second;
}

bool Configuration::Convertible(const Json& value, bool toText) {
  if (value.is_object() || value.is_array() || value.is_binary() || value.is_discarded()) return false;
  if (value.is_null()) return toText;
  return true;
}

void Configuration::CastFailed(const char* typeName, const std::string& key, const Json& value) {
  engine::Console::Log(std::string(typeName) + "로 캐스팅에 실패했습니다 >> key : " + key + ", value : " + ValueText(value));
}

void Configuration::ConversionFailed(const char* typeName, const std::string& key, const Json& value) {
  engine::Console::LogError(std::string("Configuration.Get: the value of \"") + key + "\" cannot be read as " + typeName +
                            ": " + ValueText(value) + "; the default is used");
}

std::optional<bool> Configuration::ToBool(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer() || value.is_number_unsigned()) return value.get<int64_t>() != 0;
  if (value.is_number_float()) return value.get<double>() != 0;
  if (value.is_string()) {
    std::string t = Lower(Trim(value.get<std::string>()));
    if (t == "true") return true;
    if (t == "false") return false;
  }
  return std::nullopt;
}

std::optional<int32_t> Configuration::ToInt(const Json& value) {
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number_unsigned()) {
    auto u = value.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(u);
  }
  if (value.is_number_integer()) {
    auto i = value.get<int64_t>();
    if (i < kMin || i > kMax) return std::nullopt;
    return static_cast<int32_t>(i);
  }
  if (value.is_number_float()) {
    double d = std::nearbyint(value.get<double>());  // halves to even
    if (!(d >= kMin && d <= kMax)) return std::nullopt;
    return static_cast<int32_t>(d);
  }
  if (value.is_string()) {
    std::string t = Trim(value.get<std::string>());
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    int32_t out = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), out);
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
    return out;
  }
  return std::nullopt;
}

std::optional<float> Configuration::ToFloat(const Json& value) {
  if (value.is_boolean()) return value.get<bool>() ? 1.0f : 0.0f;
  if (value.is_number_unsigned()) return static_cast<float>(value.get<uint64_t>());
  if (value.is_number_integer()) return static_cast<float>(value.get<int64_t>());
  if (value.is_number_float()) return static_cast<float>(value.get<double>());
  if (value.is_string()) {
    std::string t = Trim(value.get<std::string>());
    if (t.empty() || t.find_first_of("xX") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    float f = std::strtof(t.c_str(), &end);
    if (end != t.c_str() + t.size() || errno == ERANGE) return std::nullopt;
    return f;
  }
  return std::nullopt;
}

std::optional<std::string> Configuration::ToText(const Json& value) {
  if (value.is_null()) return std::string();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return std::string(value.get<bool>() ? "True" : "False");
  if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
  if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
  if (value.is_number_float()) {
    // A whole double reads as "5", not "5.0", in its plain text form.
    std::string t = foundation::TabbedJsonSerializer::FormatDouble(value.get<double>());
    if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
    return t;
  }
  return std::nullopt;
}

}  // namespace SvcModule::ConfigurationSystem
