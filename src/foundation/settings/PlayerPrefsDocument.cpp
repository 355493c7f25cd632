#include "src/foundation/settings/PlayerPrefsDocument.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"

namespace SvcModule::Recorder {

const std::vector<std::string>& PlayerPrefsDocument::Keys() {
  if (!keys) {
    // An unreadable stored list starts an empty one rather than failing every call.
    keys = HasKey(keysKey) ? Get<std::vector<std::string>>(keysKey, {}) : std::vector<std::string>();
    std::vector<std::string> unique;
    for (auto& k : *keys)
      if (std::find(unique.begin(), unique.end(), k) == unique.end()) unique.push_back(k);
    keys = std::move(unique);
  }
  return *keys;
}

int PlayerPrefsDocument::Version() { return Get<int32_t>(versionKey, 0); }

bool PlayerPrefsDocument::SetValue(const std::string& key, const RecordValue& value, const std::string& typeName) {
  Keys();
  if (std::find(keys->begin(), keys->end(), key) == keys->end()) keys->push_back(key);
  return PlayerPrefsRecorder::SetValue(key, value, typeName);
}

void PlayerPrefsDocument::SaveAll() {
  const int next = Version() + 1;
  PlayerPrefsRecorder::SetValue(versionKey, RecordValue(static_cast<int32_t>(next)), "Int32");
  PlayerPrefsRecorder::SetValue(keysKey, ToRecordValue(Keys()), "HashSet");
  engine::Prefs::Save();
}

void PlayerPrefsDocument::DeleteAll() {
  for (const auto& k : Keys()) engine::Prefs::DeleteKey(k);
  engine::Prefs::DeleteKey(versionKey);
  engine::Prefs::DeleteKey(keysKey);
  engine::Prefs::Save();
}

}  // namespace SvcModule::Recorder
