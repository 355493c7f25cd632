#include "src/game/cloud/WalletData.h"

#include <cmath>
#include <limits>

#include "src/foundation/core/Debugger.h"
#include "src/game/cloud/CloudDataText.h"

namespace game {

namespace {

bool ReadCount(const foundation::Json& value, int32_t& out) {
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  if (!value.is_number()) return false;
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    if (v < lo || v > hi) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  const double v = value.get<double>();
  if (!std::isfinite(v) || v != std::floor(v) || v < lo || v > hi) return false;
  out = static_cast<int32_t>(v);
  return true;
}

}  // namespace

std::shared_ptr<WalletData> WalletData::FromJsonStr(const std::string& jsonStr) {
  auto out = std::make_shared<WalletData>();
  out->LoadFromJson(jsonStr);
  return out;
}

void WalletData::LoadFromJson(const std::string& json) {
  foundation::Json parsed = foundation::Json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) {
    SvcPlatform::Diagnostics::Debugger::LogWarning("WalletData : the wallet text is no JSON array");
    items = nullptr;
    return;
  }
  items = std::move(parsed);
}

std::string WalletData::ToJsonStr() const {
  if (!items.is_array()) return "null";
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += items[i].dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  }
  return out + "]";
}

std::map<std::string, int32_t> WalletData::ToDictionary() const {
  std::map<std::string, int32_t> out;
  if (!items.is_array()) return out;
  for (size_t i = 0; i + 1 < items.size(); i += 2) {
    int32_t count = 0;
    if (!items[i].is_string() || !ReadCount(items[i + 1], count)) {
      SvcPlatform::Diagnostics::Debugger::LogWarning("WalletData.ToDictionary : pair " + std::to_string(i / 2) +
                                                     " is no item id and count; it is left out");
      continue;
    }
    out[items[i].get<std::string>()] = count;
  }
  return out;
}

bool WalletData::Equal(const WalletData* a, const WalletData* b) {
  return cloudtext::BothAndSame(a, b, [](const WalletData& x, const WalletData& y) { return x == y; });
}

}  // namespace game
