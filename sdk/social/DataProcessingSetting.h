#pragma once
// A data-processing setting as the social SDK and the ad network take it: option names
// (such as "LDU", limited data use) and, in the longer form, a country and a state code.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sdk::social {

struct DataProcessingOptions {
  std::vector<std::string> options;
  std::optional<int> country;
  std::optional<int> state;

  bool operator==(const DataProcessingOptions&) const = default;
  // The call's arguments as text, for a call log.
  std::vector<std::string> Args() const;
};

// The last setting given, readable from any thread.
class DataProcessingSetting {
 public:
  void Set(DataProcessingOptions value);
  std::optional<DataProcessingOptions> Get() const;
  void Clear();

 private:
  mutable std::mutex m_;
  std::optional<DataProcessingOptions> value_;
};

}  // namespace sdk::social
