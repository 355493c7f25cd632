#pragma once
// The localization module's table of texts by (language, key), read from JSON tables:
//
//   [ { "key": "Language", "values": ["English", "Korean"] },
//     { "key": "btn_ok",   "values": ["OK", "확인"] } ]
//
// The "Language" row names the column languages (a name that does not read makes its
// column Unknown); every other row gives its key's texts in the same column order.
// English is the fall-back language.
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/app/Application.h"

namespace scene {

struct LocalizationStringInfo {
  std::string key;
  std::vector<std::string> values;
};

struct LocalizationStringKey {
  engine::SystemLanguage language = engine::SystemLanguage::Unknown;
  std::string key;

  bool operator==(const LocalizationStringKey&) const = default;
  // "[Korean, btn_ok]"
  std::string ToString() const;
  size_t Hash() const { return std::hash<std::string>{}(key) ^ (static_cast<size_t>(language) * 397); }
  struct Hasher {
    size_t operator()(const LocalizationStringKey& k) const { return k.Hash(); }
  };
};

class LocalizationString {
 public:
  // A text that is not a JSON array of rows is logged and adds nothing.
  void LoadStringInfosFromJson(const std::string& jsonText);
  // Adds the rows of one table. A (language, key) already held keeps its first text and
  // logs the clash; the rest still goes in.
  void LoadStringInfos(const std::vector<LocalizationStringInfo>& stringInfos);
  void ClearStringInfos() { strings_.clear(); }

  // False with `message` = `key` when (language, key) is not held.
  bool TryGetString(engine::SystemLanguage language, const std::string& key, std::string& message) const;
  // The text of (language, key), else of (English, key), else `key` itself with an error.
  std::string GetString(engine::SystemLanguage language, const std::string& key) const;

  const std::unordered_map<LocalizationStringKey, std::string, LocalizationStringKey::Hasher>& strings() const {
    return strings_;
  }

 private:
  std::unordered_map<LocalizationStringKey, std::string, LocalizationStringKey::Hasher> strings_;
};

}  // namespace scene
