#include "src/scene/localization/LocalizationString.h"

#include <nlohmann/json.hpp>

#include "src/foundation/core/Debugger.h"

namespace scene {

using SvcPlatform::Diagnostics::Debugger;

std::string LocalizationStringKey::ToString() const {
  return std::string("[") + engine::SystemLanguageName(language) + ", " + key + "]";
}

void LocalizationString::LoadStringInfosFromJson(const std::string& jsonText) {
  auto json = nlohmann::json::parse(jsonText, nullptr, false);
  if (!json.is_array()) {
    Debugger::Error("LocalizationString: a table is not a JSON array of rows; nothing of it is added");
    return;
  }
  std::vector<LocalizationStringInfo> rows;
  for (size_t i = 0; i < json.size(); ++i) {
    const auto& row = json[i];
    bool valid = row.is_object() && row.contains("key") && row["key"].is_string() && row.contains("values") &&
                 row["values"].is_array();
    LocalizationStringInfo info;
    if (valid) {
      info.key = row["key"].get<std::string>();
      for (const auto& v : row["values"]) {
        if (!v.is_string()) {
          valid = false;
          break;
        }
        info.values.push_back(v.get<std::string>());
      }
    }
    if (!valid) {
      Debugger::Error("LocalizationString: row " + std::to_string(i) + " needs a text \"key\" and texts \"values\"");
      continue;
    }
    rows.push_back(std::move(info));
  }
  LoadStringInfos(rows);
}

void LocalizationString::LoadStringInfos(const std::vector<LocalizationStringInfo>& stringInfos) {
  std::vector<engine::SystemLanguage> columns;
  for (const auto& info : stringInfos) {
    if (info.key == "Language") {
      for (const auto& name : info.values) columns.push_back(engine::SystemLanguageFromName(name));
      continue;
    }
    for (size_t i = 0; i < info.values.size(); ++i) {
      if (i >= columns.size()) {
        // Outside the format (a row before the "Language" row, or a longer one): the
        // texts without a language are left out.
        Debugger::Error("LocalizationString: '" + info.key + "' has more texts than the Language row; " +
                        std::to_string(info.values.size() - i) + " left out");
        break;
      }
      LocalizationStringKey key{columns[i], info.key};
      if (!strings_.emplace(key, info.values[i]).second)
        Debugger::Error("exception: stringKey: '" + key.ToString() +
                        "', An item with the same key has already been added, ");
    }
  }
}

bool LocalizationString::TryGetString(engine::SystemLanguage language, const std::string& key,
                                      std::string& message) const {
  auto it = strings_.find({language, key});
  if (it == strings_.end()) {
    message = key;
    return false;
  }
  message = it->second;
  return true;
}

std::string LocalizationString::GetString(engine::SystemLanguage language, const std::string& key) const {
  std::string text;
  if (TryGetString(language, key, text)) return text;
  if (TryGetString(engine::SystemLanguage::English, key, text)) return text;
  Debugger::Error("LocalizationString Not Found: " + key);
  return key;
}

}  // namespace scene
