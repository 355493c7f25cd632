#include "src/foundation/settings/PlayerPrefsRecorder.h"

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/JsonReader.h"
#include "src/foundation/datetime/DateTimeExtension.h"

namespace SvcModule::Recorder {

using foundation::Json;
using SvcPlatform::Diagnostics::Debugger;
using Utility::DateTimeExtension;

bool PlayerPrefsRecorder::HasKey(const std::string& key) { return engine::Prefs::HasKey(key); }
void PlayerPrefsRecorder::DeleteKey(const std::string& key) { engine::Prefs::DeleteKey(key); }
void PlayerPrefsRecorder::SaveAll() { engine::Prefs::Save(); }
void PlayerPrefsRecorder::DeleteAll() { engine::Prefs::DeleteAll(); }

std::optional<RecordValue> PlayerPrefsRecorder::GetValue(const std::string& key, const RecordValue& def,
                                                         const std::string& typeName) {
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  switch (KindOf(def)) {
    case RecordKind::Int: return RecordValue(engine::Prefs::GetInt(key, std::get<int32_t>(def)));
    case RecordKind::Bool: return RecordValue(engine::Prefs::GetInt(key, 0) == 1);
    case RecordKind::Float: return RecordValue(engine::Prefs::GetFloat(key, std::get<float>(def)));
    case RecordKind::String: return RecordValue(engine::Prefs::GetString(key, std::get<std::string>(def)));
    case RecordKind::Date: {
      const auto text =
          engine::Prefs::GetString(key, DateTimeExtension::ToExactString(std::get<foundation::DateTime>(def)));
      if (auto d = DateTimeExtension::TryExactDateTime(text)) return RecordValue(*d);
      LogInvalidGet(key, typeName, "not a date: " + text);
      return std::nullopt;
    }
    default: {
      const std::string text = engine::Prefs::GetString(key, "");
      auto j = foundation::JsonReader::TryParse(text);
      if (!j) {
        LogInvalidGet(key, typeName, "not JSON");
        return std::nullopt;
      }
      return RecordValue(std::in_place_type<Json>, std::move(*j));
    }
  }
}

bool PlayerPrefsRecorder::SetValue(const std::string& key, const RecordValue& value, const std::string& typeName) {
  try {
    switch (KindOf(value)) {
      case RecordKind::Int: engine::Prefs::SetInt(key, std::get<int32_t>(value)); break;
      case RecordKind::Bool: engine::Prefs::SetInt(key, std::get<bool>(value) ? 1 : 0); break;
      case RecordKind::Float: engine::Prefs::SetFloat(key, std::get<float>(value)); break;
      case RecordKind::String: engine::Prefs::SetString(key, std::get<std::string>(value)); break;
      case RecordKind::Date:
        engine::Prefs::SetString(key, DateTimeExtension::ToExactString(std::get<foundation::DateTime>(value)));
        break;
      default: engine::Prefs::SetString(key, RecordValueToJson(value).dump()); break;
    }
    return true;
  } catch (const std::exception& e) {
    LogInvalidSet(key, typeName, e.what());
    return false;
  }
}

void PlayerPrefsRecorder::LogInvalidGet(const std::string&, const std::string& typeName, const std::string&) {
  Debugger::Verbose("PlayerPrefsRecorder.Get: Invalid Type. " + typeName);
}

void PlayerPrefsRecorder::LogInvalidSet(const std::string&, const std::string& typeName, const std::string&) {
  Debugger::Verbose("PlayerPrefsRecorder.Set: Invalid Type. " + typeName);
}

}  // namespace SvcModule::Recorder
