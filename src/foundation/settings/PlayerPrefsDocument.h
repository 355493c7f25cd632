#pragma once
// A stored-settings recorder that keeps the list of its keys and a version counter
// under two keys of its own ("<prefix>PlayerPrefsDocument_Keys" / "_Version").
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/settings/MemoryRecorder.h"
#include "src/foundation/settings/PlayerPrefsRecorder.h"

namespace SvcModule::Recorder {

class PlayerPrefsDocument : public PlayerPrefsRecorder, public IDocument {
 public:
  explicit PlayerPrefsDocument(const std::string& prefix = "")
      : keysKey(prefix + "PlayerPrefsDocument_Keys"), versionKey(prefix + "PlayerPrefsDocument_Version") {}

  const std::vector<std::string>& Keys();
  std::vector<std::string> GetKeys() override { return Keys(); }
  int Version() override;
  // Stores Version + 1 and the key list, then flushes.
  void SaveAll() override;
  // Deletes the document's own keys (and the two bookkeeping keys) only, then flushes.
  void DeleteAll() override;

  std::string keysKey;
  std::string versionKey;

 protected:
  bool SetValue(const std::string& key, const RecordValue& value, const std::string& typeName) override;

 private:
  std::optional<std::vector<std::string>> keys;
};

// A memory recorder with a version counter kept in its own map.
class MemoryDocument : public MemoryRecorder, public IDocument {
 public:
  static constexpr const char* VersionKey = "MemoryDocument_Version";
  int Version() override { return Get<int32_t>(VersionKey, 0); }
  std::vector<std::string> GetKeys() override { return Keys(); }
  void SaveAll() override { Set<int32_t>(VersionKey, Version() + 1); }
};

}  // namespace SvcModule::Recorder
