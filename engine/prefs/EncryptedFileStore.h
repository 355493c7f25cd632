#pragma once
// Stored settings in one file, encrypted with AES-256-GCM under a key of this install
// that lives in a second, owner-only file beside it. Both files are owner-only; each
// commit writes a whole new file and renames it over the old one, so a crash (even a kill)
// mid-save leaves the previous save whole. Committing nothing removes both files, key
// included: an erased install starts over with a new key. A file that the key does not
// open (tampered, cut short, or its key lost) is reported, moved aside as
// "<file>.corrupt-<n>" and the store starts empty.
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"

namespace engine {

class EncryptedFileStore final : public PrefsStore {
 public:
  static constexpr const char* kDataFile = "protected.bin";
  static constexpr const char* kKeyFile = "protected.key";

  // The two files in `folder`, which must exist.
  explicit EncryptedFileStore(const std::string& folder);
  ~EncryptedFileStore() override;
  EncryptedFileStore(const EncryptedFileStore&) = delete;
  EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

  PrefMap Load() override;
  bool Commit(const PrefMap& values) override;

  const std::string& dataPath() const { return dataPath_; }
  const std::string& keyPath() const { return keyPath_; }
  // Where the last unreadable file was moved; empty when none was.
  const std::string& movedAsideTo() const { return movedAside_; }

 private:
  bool ReadKey(std::string& error);
  bool EnsureKey(std::string& error);
  void MoveAside(const std::string& why);
  void ForgetKey();

  std::string dataPath_;
  std::string keyPath_;
  std::string movedAside_;
  std::string key_;  // empty until read or made
};

}  // namespace engine
