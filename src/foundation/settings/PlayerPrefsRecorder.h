#pragma once
// The recorder over the engine's stored settings: ints, floats and strings in their own
// settings, bools as int 1/0, dates as "yyyy-MM-dd HH:mm:ss", everything else as JSON.
#include "src/foundation/settings/IRecorder.h"

namespace SvcModule::Recorder {

class PlayerPrefsRecorder : public virtual IRecorder {
 public:
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void SaveAll() override;    // flushes the stored settings
  void DeleteAll() override;  // erases every stored setting of the application

 protected:
  std::optional<RecordValue> GetValue(const std::string& key, const RecordValue& defaultValue,
                                      const std::string& typeName) override;
  bool SetValue(const std::string& key, const RecordValue& value, const std::string& typeName) override;
  void LogInvalidGet(const std::string& key, const std::string& typeName, const std::string& error) override;
  void LogInvalidSet(const std::string& key, const std::string& typeName, const std::string& error) override;
};

}  // namespace SvcModule::Recorder
