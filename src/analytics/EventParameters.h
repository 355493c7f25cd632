#pragma once
// The parameters of one analytics event: named values (in the order they were added)
// and positional values. A set is a handle: copies share the same data, as the pipeline
// hands one set from step to step; Clone() makes an independent one. Each sender gets
// its own copy from Build(), in which the positional values have become named ones.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/analytics/AnalyticsUtils.h"
#include "src/analytics/EventValue.h"

namespace analytics {

class IAnalyticsSender;

class EventParameters {
 public:
  using Dict = std::vector<std::pair<std::string, EventValue>>;
  struct Data {
    Dict dict;
    std::vector<EventValue> array;
  };

  EventParameters();
  // Shares the given data (no copy); a null one gets fresh data.
  explicit EventParameters(std::shared_ptr<Data> data);

  const Dict& dict() const { return data_->dict; }
  void set_dict(Dict dict) { data_->dict = std::move(dict); }
  const std::vector<EventValue>& array() const { return data_->array; }
  void set_array(std::vector<EventValue> array) { data_->array = std::move(array); }
  const std::shared_ptr<Data>& data() const { return data_; }

  // A key already present throws std::invalid_argument.
  EventParameters& Add(const std::string& key, const std::string& text);
  EventParameters& Add(const std::string& key, const char* text) { return Add(key, std::string(text ? text : "")); }
  EventParameters& Add(const std::string& key, double number);
  EventParameters& SetValues(std::vector<EventValue> values);

  static EventParameters CreateFromStringDict(const StringDict& dict);
  // "v1" .. "vN" = each value's culture-neutral text, null as "".
  static EventParameters CreateDictFromValues(const std::vector<EventValue>& values);

  // Keys outside [A-Za-z0-9_] are converted (the entry moves to the end), nulls become "".
  // A converted key that already exists throws std::invalid_argument.
  void CheckAndConvert();
  // The sender's own copy: the positional values made into named values its way.
  EventParameters Build(IAnalyticsSender& sender) const;
  EventParameters Clone() const;
  // A key that is already a parameter keeps the parameter (and is asserted).
  void AddUserProperties(const StringDict& userProperties);
  // The named values as compact JSON; "" when that fails.
  std::string ToJson() const;
  StringDict ToStringDictionary() const;
  Dict GetDict() const { return data_->dict; }
  // The value under the key, or none.
  const EventValue* Find(const std::string& key) const;

 private:
  EventParameters& AddValue(const std::string& key, EventValue value);
  std::shared_ptr<Data> data_;
};

}  // namespace analytics
