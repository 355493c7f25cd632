#include "src/game/scenes/popups/UIUX.h"

#include <charconv>
#include <vector>

#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Profile.h"

namespace game {

namespace {

// The dotted parts of `version` as numbers; empty when any part is not a plain number.
std::vector<int64_t> Parts(const std::string& version) {
  std::vector<int64_t> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = version.find('.', start);
    const std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size() || n < 0) return {};
    parts.push_back(n);
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

void Store(const char* key, int32_t value) {
  engine::Prefs::SetInt(key, value);
  engine::Prefs::Save();
}

}  // namespace

bool UIUX::Qualifies(const std::string& version) {
  const std::vector<int64_t> have = Parts(version);
  if (have.empty()) return false;
  const std::vector<int64_t> floor = Parts(freeContinueUserInstallVer);
  for (size_t i = 0; i < floor.size() || i < have.size(); ++i) {
    const int64_t a = i < have.size() ? have[i] : 0;
    const int64_t b = i < floor.size() ? floor[i] : 0;
    if (a != b) return a > b;
  }
  return true;
}

bool UIUX::isDontGiveUpUser() {
  const std::string version = platform::Profile::InstallVersion();
  const bool qualifies = Qualifies(version);
  if (!qualifies && Parts(version).empty())
    SvcPlatform::Diagnostics::Debugger::LogWarning("UIUX.isDontGiveUpUser : the install version \"" + version +
                                                   "\" is not a version number");
  return qualifies;
}

int32_t UIUX::watchedFreeContinuePopup() { return engine::Prefs::GetInt(kFreeContinueKey, 0); }
void UIUX::SetWatchedFreeContinuePopup(int32_t value) { Store(kFreeContinueKey, value); }
int32_t UIUX::gotFreeReadyItem() { return engine::Prefs::GetInt(kFreeReadyItemKey, 0); }
void UIUX::SetGotFreeReadyItem(int32_t value) { Store(kFreeReadyItemKey, value); }

void UIUX::MigrateFlags() {
  if (watchedFreeContinuePopup() == kShownBefore) SetWatchedFreeContinuePopup(kShown);
  if (gotFreeReadyItem() == kShownBefore) SetGotFreeReadyItem(kShown);
}

void UIUX::Start() {
  engine::Object::DontDestroyOnLoad(gameObject());
  MigrateFlags();
}

}  // namespace game
