#pragma once
// A recorder over a map in memory; values are kept as they were set.
#include <unordered_map>
#include <vector>

#include "src/foundation/settings/IRecorder.h"

namespace SvcModule::Recorder {

class MemoryRecorder : public virtual IRecorder {
 public:
  bool HasKey(const std::string& key) override { return records.count(key) > 0; }
  void DeleteKey(const std::string& key) override;
  void SaveAll() override {}
  void DeleteAll() override;

  // Keys in the order they were first set.
  std::vector<std::string> Keys() const { return order; }

 protected:
  std::optional<RecordValue> GetValue(const std::string& key, const RecordValue& defaultValue,
                                      const std::string& typeName) override;
  bool SetValue(const std::string& key, const RecordValue& value, const std::string& typeName) override;
  void LogInvalidGet(const std::string& key, const std::string& typeName, const std::string& error) override;
  void LogInvalidSet(const std::string&, const std::string&, const std::string&) override {}

  std::unordered_map<std::string, RecordValue> records;
  std::vector<std::string> order;
};

}  // namespace SvcModule::Recorder
