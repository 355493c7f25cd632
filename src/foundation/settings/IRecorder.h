#pragma once
// A key-value store with typed values. Get and Set never throw for a type mismatch or a
// bad stored text: they log a verbose line and fall back to the default or false.
#include <string>
#include <vector>

#include "src/foundation/settings/RecordValue.h"

namespace SvcModule::Recorder {

class IRecorder {
 public:
  virtual ~IRecorder() = default;

  template <class T>
  T Get(const std::string& key, const T& defaultValue) {
    const std::string typeName = RecordTypeName<T>();
    RecordValue def;
    try {
      def = ToRecordValue(defaultValue);
    } catch (const std::exception& e) {
      def = std::monostate();
    }
    auto value = GetValue(key, def, typeName);
    if (!value) return defaultValue;
    T out{};
    if (!FromRecordValue(*value, out)) {
      LogInvalidGet(key, typeName, "stored value is not a " + typeName);
      return defaultValue;
    }
    return out;
  }

  template <class T>
  bool Set(const std::string& key, const T& value) {
    const std::string typeName = RecordTypeName<T>();
    try {
      return SetValue(key, ToRecordValue(value), typeName);
    } catch (const std::exception& e) {
      LogInvalidSet(key, typeName, e.what());
      return false;
    }
  }

  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void SaveAll() = 0;
  virtual void DeleteAll() = 0;

 protected:
  // The stored value in the row chosen by the default's kind; nullopt for a missing key
  // or a failure already logged.
  virtual std::optional<RecordValue> GetValue(const std::string& key, const RecordValue& defaultValue,
                                              const std::string& typeName) = 0;
  virtual bool SetValue(const std::string& key, const RecordValue& value, const std::string& typeName) = 0;
  virtual void LogInvalidGet(const std::string& key, const std::string& typeName, const std::string& error) = 0;
  virtual void LogInvalidSet(const std::string& key, const std::string& typeName, const std::string& error) = 0;
};

// A recorder that also knows its keys and a version counter.
class IDocument : public virtual IRecorder {
 public:
  virtual int Version() = 0;
  virtual std::vector<std::string> GetKeys() = 0;
  // DocumentJsonSerializer reads every value back as the general object type.
  RecordValue GetAny(const std::string& key) { return Get<RecordValue>(key, RecordValue()); }
};

}  // namespace SvcModule::Recorder
