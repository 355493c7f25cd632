#include "src/analytics/EventParameters.h"

#include <algorithm>
#include <stdexcept>

#include "src/analytics/AnalyticsType.h"
#include "src/analytics/IAnalyticsSender.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;

bool Has(const EventParameters::Dict& dict, const std::string& key) {
  return std::any_of(dict.begin(), dict.end(), [&](const auto& e) { return e.first == key; });
}

}  // namespace

EventParameters::EventParameters() : data_(std::make_shared<Data>()) {}

EventParameters::EventParameters(std::shared_ptr<Data> data) : data_(data ? std::move(data) : std::make_shared<Data>()) {}

EventParameters& EventParameters::AddValue(const std::string& key, EventValue value) {
  if (Has(data_->dict, key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
  data_->dict.emplace_back(key, std::move(value));
  return *this;
}

EventParameters& EventParameters::Add(const std::string& key, const std::string& text) { return AddValue(key, text); }

EventParameters& EventParameters::Add(const std::string& key, double number) { return AddValue(key, number); }

EventParameters& EventParameters::SetValues(std::vector<EventValue> values) {
  data_->array = std::move(values);
  return *this;
}

EventParameters EventParameters::CreateFromStringDict(const StringDict& dict) {
  EventParameters p;
  for (const auto& [k, v] : dict) p.AddValue(k, v);
  return p;
}

EventParameters EventParameters::CreateDictFromValues(const std::vector<EventValue>& values) {
  EventParameters p;
  for (size_t i = 0; i < values.size(); ++i) p.AddValue("v" + std::to_string(i + 1), values[i].ToInvariantString());
  return p;
}

void EventParameters::CheckAndConvert() {
  const Dict snapshot = data_->dict;
  for (const auto& [key, value] : snapshot) {
    std::string finalKey = key;
    if (!AnalyticsUtils::IsAlphanumericOrUnderscore(key)) {
      finalKey = AnalyticsUtils::Convert2AlphanumericOrUnderscore(key);
      auto& dict = data_->dict;
      EventValue moved = value;
      dict.erase(std::find_if(dict.begin(), dict.end(), [&](const auto& e) { return e.first == key; }));
      AddValue(finalKey, std::move(moved));
    }
    auto it = std::find_if(data_->dict.begin(), data_->dict.end(), [&](const auto& e) { return e.first == finalKey; });
    if (it != data_->dict.end() && it->second.IsNull()) it->second = std::string();
  }
}

EventParameters EventParameters::Build(IAnalyticsSender& sender) const {
  EventParameters copy = Clone();
  EventParameters made = sender.MakeParamsFromValues(copy.array());
  for (const auto& [k, v] : made.dict()) copy.AddValue(k, v);
  copy.set_array({});
  Debugger::Verbose("EventParameters Build. sender: " + AnalyticsTypeName(sender.AnalyticsType()) + ", value:" + copy.ToJson());
  return copy;
}

EventParameters EventParameters::Clone() const {
  auto data = std::make_shared<Data>(*data_);
  return EventParameters(std::move(data));
}

void EventParameters::AddUserProperties(const StringDict& userProperties) {
  for (const auto& [k, v] : userProperties) {
    if (Has(data_->dict, k)) {
      Debugger::Assert(false, "UserProperty Key " + k + "가 이미 존재합니다.");
      continue;
    }
    data_->dict.emplace_back(k, v);
  }
}

std::string EventParameters::ToJson() const {
  try {
    foundation::Json json = foundation::Json::object();
    for (const auto& [k, v] : data_->dict) json[k] = v.ToJson();
    return foundation::SimpleJsonConverter::Serializer()->Serialize(json);
  } catch (const std::exception& e) {
    Debugger::Error(std::string("EventParameters ToJson Failed ") + e.what());
    return {};
  }
}

StringDict EventParameters::ToStringDictionary() const {
  StringDict out;
  for (const auto& [k, v] : data_->dict) {
    Debugger::Assert(!v.IsNull(), "EventParameters.ToStringDictionary param.Value is null");
    out.emplace_back(k, v.ToInvariantString());
  }
  return out;
}

const EventValue* EventParameters::Find(const std::string& key) const {
  for (const auto& [k, v] : data_->dict)
    if (k == key) return &v;
  return nullptr;
}

}  // namespace analytics
