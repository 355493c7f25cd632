#include "src/account/signin/SignInRecordStore.h"

namespace account {

void SignInRecordStore::MoveFromPlain(const std::string& key) {
  engine::ProtectedPrefs::SetString(key, engine::Prefs::GetString(key, ""));
  engine::Prefs::DeleteKey(key);
  engine::Prefs::Save();
  SvcPlatform::Diagnostics::Debugger::Log("SignInRecordStore : the record " + key +
                                          " of an earlier install left the plain stored settings");
}

}  // namespace account
