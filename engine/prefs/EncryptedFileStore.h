#pragma once
// Stored settings in one file, encrypted with AES-256-GCM under a key of this install
// that lives in a second, owner-only file beside it. Both files are owner-only; each
// commit writes a whole new file and renames it over the old one, so a crash (even a kill)
// mid-save leaves the previous save whole. Committing nothing removes both files, key
// included: an erased install starts over with a new key. The key is kept twice (the
// second copy in kKeyCopyFile), so one damaged or lost key file loses nothing: the
// other opens the values and the bad one is written anew, logged as an error. A file
// that no copy of the key opens (tampered, cut short, or both keys lost) is reported,
// moved aside as "<file>.corrupt-<n>" with the key files beside it, and the store
// starts empty.
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"

namespace engine {

class EncryptedFileStore final : public PrefsStore {
 public:
  static constexpr const char* kDataFile = "protected.bin";
  static constexpr const char* kKeyFile = "protected.key";
  static constexpr const char* kKeyCopyFile = "protected.key.bak";

  // The two files in `folder`, which must exist.
  explicit EncryptedFileStore(const std::string& folder);
  ~EncryptedFileStore() override;
  EncryptedFileStore(const EncryptedFileStore&) = delete;
  EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

  PrefMap Load() override;
  bool Commit(const PrefMap& values) override;

  const std::string& dataPath() const { return dataPath_; }
  const std::string& keyPath() const { return keyPath_; }
  const std::string& keyCopyPath() const { return keyCopyPath_; }
  // Where the last unreadable file was moved; empty when none was.
  const std::string& movedAsideTo() const { return movedAside_; }

 private:
  bool EnsureKey(std::string& error);
  // Writes each key file that does not hold key_.
  void RepairKeys();
  void MoveAside(const std::string& why, bool withKeys);
  void ForgetKey();

  std::string dataPath_;
  std::string keyPath_;
  std::string keyCopyPath_;
  std::string movedAside_;
  std::string key_;  // empty until read or made
};

}  // namespace engine
