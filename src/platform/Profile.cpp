#include "src/platform/Profile.h"

#include <cctype>
#include <cstdio>
#include <deque>
#include <memory>
#include <numeric>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Tollary/Debugger.h"
#include "src/foundation/settings/SafeConvertUtil.h"
#include "src/platform/FlagText.h"
#include "src/platform/Guid.h"
#include "src/platform/PerAppState.h"
#include "src/platform/Platform.h"
#include "src/platform/native/NativeInterface.h"

namespace platform {
namespace {

using foundation::DateTime;
using SvcPlatform::Core::SafeConvertUtil;
using SvcPlatform::Diagnostics::Debugger;

constexpr const char* kUserLvKey = "Profile.userLv";
constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kDayFormat = "yyyy-MM-dd";

struct ProfileState {
  int32_t userLv = Profile::DEFAULT_USER_LV;
  double sessionStartTime = 0;
  double extraDailySessionTime = 0;
  std::string eduUserCode;
  std::optional<std::string> vid;
  std::optional<DateTime> installTime;
  std::optional<std::string> installVersion;
  std::string prefix;
  std::optional<std::string> oldVersion;
  std::deque<float> fps;
  std::shared_ptr<foundation::AtomicEvent<>> onCompleteSetUserLv = std::make_shared<foundation::AtomicEvent<>>();
  std::shared_ptr<foundation::AtomicEvent<>> onSetPrefix = std::make_shared<foundation::AtomicEvent<>>();
  std::shared_ptr<foundation::AtomicEvent<>> onSetEduUserCode = std::make_shared<foundation::AtomicEvent<>>();
};

detail::PerAppState<ProfileState>& S() {
  static detail::PerAppState<ProfileState> s;
  return s;
}

template <class F>
auto Get(F field) {
  return S().Read([&](const ProfileState& p) { return p.*field; });
}

bool Has(int32_t bit) { return (Profile::UserLv() & bit) != 0; }
double Now() { return engine::Time::time(); }
std::string Today() { return SafeConvertUtil::DateTimeToString(DateTime::UtcNow(), kDayFormat); }

// The version of the previous start: what the last start stored, or the install version.
std::string EnsureOldVersion() {
  if (auto known = Get(&ProfileState::oldVersion)) return *known;
  std::string old = engine::Prefs::HasKey("CurrentVersion") ? engine::Prefs::GetString("CurrentVersion", "")
                                                             : Profile::InstallVersion();
  S().Write([&](ProfileState& p) {
    if (!p.oldVersion) p.oldVersion = old;
  });
  return *Get(&ProfileState::oldVersion);
}

std::string FormatNumber(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

void SetText(const char* key, const std::string& v) { engine::Prefs::SetString(key, v); }

}  // namespace

engine::Task<void> Profile::Init(Progress progress) {
  EnsureOldVersion();
  SetUserLv(engine::Prefs::GetInt(kUserLvKey, UserLv()));
  CheckCurrentVersion();
  UpdateSessionStartTime();
  UpdateExtraDailySessionTime();
  Report(progress, 1);
  co_return;
}

// ---- user level ----

void Profile::SetUserLv(int32_t lv) {
  if (lv <= 0) {
    Debugger::Error("Profile.SetUserLv out of range set to default : " + std::to_string(lv));
    lv = DEFAULT_USER_LV;
  }
  S().Write([lv](ProfileState& p) { p.userLv = lv; });
  if (engine::App::TryCurrent()) engine::Prefs::SetInt(kUserLvKey, lv);
  Tollary::Diagnostics::Debugger::SetEnableLocalLog(IsLogLocal());
  Debugger::Verbose("Profile.SetUserLv: " + std::to_string(lv) + "  " + ToString());
  OnCompleteSetUserLv().Raise();
}

int32_t Profile::UserLv() { return Get(&ProfileState::userLv); }
int32_t Profile::StoredUserLv() { return engine::Prefs::GetInt(kUserLvKey, DEFAULT_USER_LV); }
bool Profile::IsSuperUser() { return Has(SUPERUSER); }
bool Profile::IsLogLocal() { return Has(LOG_LOCAL); }
bool Profile::IsLogRemote() { return Has(LOG_REMOTE); }
bool Profile::IsEnableCheat() { return Has(ENABLE_CHEAT); }
bool Profile::IsAdTest() { return Has(AD_TEST); }
bool Profile::IsDummyAD() { return Has(DUMMY_AD); }
bool Profile::IsEchoInput() { return Has(ECHO_INPUT); }
bool Profile::IsBigMouth() { return Has(BIG_MOUTH); }
bool Profile::IsIapWhale() { return Has(IAP_WHALE); }
float Profile::AdFrequency() { return GetFloat4Bit((UserLv() >> 8) & 15); }

std::string Profile::ToString() {
  return std::string("SU(") + Flag(IsSuperUser()) + ") LL(" + Flag(IsLogLocal()) + ") LR(" + Flag(IsLogRemote()) + ") EC(" +
         Flag(IsEnableCheat()) + ") AT(" + Flag(IsAdTest()) + ") DA(" + Flag(IsDummyAD()) + ") EI(" + Flag(IsEchoInput()) +
         ") IW(" + Flag(IsIapWhale()) + ") FQ(" + FormatNumber(AdFrequency()) + ")";
}

foundation::AtomicEvent<>& Profile::OnCompleteSetUserLv() { return *Get(&ProfileState::onCompleteSetUserLv); }

// ---- ids ----

std::string Profile::VID() {
  if (auto known = Get(&ProfileState::vid)) return *known;
  std::string vid = NativeInterface::VendorIdentifier();
  if (vid.empty()) Debugger::Warning("Profile.VID not found");
  S().Write([&](ProfileState& p) {
    if (!p.vid) p.vid = vid;
  });
  return *Get(&ProfileState::vid);
}

std::string Profile::UUID() {
  if (engine::Prefs::HasKey("UUID")) return engine::Prefs::GetString("UUID", "");
  std::string id = Guid::NewText() + "_GUID";
  engine::Prefs::SetString("UUID", id);
  engine::Prefs::Save();
  return id;
}

// ---- versions ----

std::string Profile::InstallVersion() {
  if (auto known = Get(&ProfileState::installVersion)) return *known;
  if (engine::Prefs::HasKey("InstallVersion")) {
    std::string v = engine::Prefs::GetString("InstallVersion", "");
    S().Write([&](ProfileState& p) { p.installVersion = v; });
    return v;
  }
  SetInstallVersion(CurrentVersion());
  return CurrentVersion();
}

void Profile::SetInstallVersion(const std::string& version) {
  S().Write([&](ProfileState& p) { p.installVersion = version; });
  engine::Prefs::SetString("InstallVersion", version);
  engine::Prefs::Save();
}

std::string Profile::CurrentVersion() { return engine::Application::version(); }
std::string Profile::OldVersion() { return EnsureOldVersion(); }
bool Profile::IsVersionChanged() { return OldVersion() != CurrentVersion(); }

void Profile::CheckCurrentVersion() {
  const std::string old = OldVersion();
  const std::string now = CurrentVersion();
  if (old != now) {
    Debugger::Verbose("Profile.OnAppVersionChanged " + old + " => " + now);
    Platform::BroadcastMessage("OnAppVersionChanged", std::vector<std::string>{old, now});
  }
  engine::Prefs::SetString("CurrentVersion", now);
}

// ---- prefix ----

std::string Profile::Prefix() { return Get(&ProfileState::prefix); }

void Profile::SetPrefix(const std::string& prefix) {
  S().Write([&](ProfileState& p) { p.prefix = prefix; });
  OnSetPrefix().Raise();
}

foundation::AtomicEvent<>& Profile::OnSetPrefix() { return *Get(&ProfileState::onSetPrefix); }

std::string Profile::InstallPrefix() {
  const std::string prefix = Prefix();
  if (CurrentVersion() == InstallVersion()) {
    engine::Prefs::SetString("InstallPrefix", prefix);
    engine::Prefs::Save();
    return prefix;
  }
  return engine::Prefs::GetString("InstallPrefix", prefix);
}

// ---- install time ----

std::string Profile::EscapeFormValue(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string Profile::UnescapeFormValue(const std::string& text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

foundation::DateTime Profile::InstallTime() {
  if (auto known = Get(&ProfileState::installTime)) return *known;
  const std::string stored = engine::Prefs::GetString("InstallTime", "");
  if (!stored.empty()) {
    const std::string text = UnescapeFormValue(stored);
    const std::string suffix = " GMT";
    if (text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
      try {
        DateTime t = SafeConvertUtil::StringToDateTime(text.substr(0, text.size() - suffix.size()), kDateFormat);
        t = DateTime::FromTicks(t.Ticks(), foundation::DateTimeKind::Utc);
        S().Write([&](ProfileState& p) { p.installTime = t; });
        return t;
      } catch (const std::exception&) {
      }
    }
    Debugger::Error("Profile.InstallTime parse Error : " + text);
  }
  SetInstallTime(DateTime::UtcNow());
  return *Get(&ProfileState::installTime);
}

void Profile::SetInstallTime(const foundation::DateTime& utc) {
  S().Write([&](ProfileState& p) { p.installTime = utc; });
  Debugger::Log("Profile.InstallTime is set to " + SafeConvertUtil::DateTimeToString(utc, kDateFormat));
  engine::Prefs::SetString("InstallTime", InstallTimeStr());
  engine::Prefs::Save();
}

std::string Profile::InstallTimeStr() {
  const DateTime t = InstallTime().Kind() == foundation::DateTimeKind::Local ? InstallTime().ToUniversalTime() : InstallTime();
  return EscapeFormValue(SafeConvertUtil::DateTimeToString(t, kDateFormat) + " GMT");
}

int16_t Profile::DaysAfterInstall() {
  const DateTime installDay = InstallTime().Date();
  return static_cast<int16_t>((DateTime::UtcNow() - installDay).TotalDays());
}

// ---- stage and attribution texts ----

std::string Profile::LastStageName() { return engine::Prefs::GetString("ORLEM.LastStage", "initial"); }
void Profile::SetLastStageName(const std::string& name) { SetText("ORLEM.LastStage", name); }
std::string Profile::Campaign() { return engine::Prefs::GetString("Campaign", ""); }
void Profile::SetCampaign(const std::string& v) { SetText("Campaign", v); }
std::string Profile::AFSiteID() { return engine::Prefs::GetString("AFSiteID", ""); }
void Profile::SetAFSiteID(const std::string& v) { SetText("AFSiteID", v); }
std::string Profile::MediaSource() { return engine::Prefs::GetString("MediaSource", ""); }
void Profile::SetMediaSource(const std::string& v) { SetText("MediaSource", v); }
std::string Profile::AFKeywords() { return engine::Prefs::GetString("AFKeywords", ""); }
void Profile::SetAFKeywords(const std::string& v) { SetText("AFKeywords", v); }

// ---- sessions ----

double Profile::ElapseTime() { return Now() - Get(&ProfileState::sessionStartTime); }

void Profile::UpdateSessionStartTime() {
  const double now = Now();
  S().Write([now](ProfileState& p) { p.sessionStartTime = now; });
}

void Profile::UpdateExtraDailySessionTime() {
  const double now = Now();
  S().Write([now](ProfileState& p) { p.extraDailySessionTime = now; });
}

float Profile::DailySessionTime() {
  const std::string today = Today();
  float value;
  if (engine::Prefs::GetString("DailySessionDate", "") == today) {
    value = engine::Prefs::HasKey("DailySessionTime")
                ? engine::Prefs::GetFloat("DailySessionTime", 0) +
                      static_cast<float>(Now() - Get(&ProfileState::extraDailySessionTime))
                : static_cast<float>(ElapseTime());
  } else {
    engine::Prefs::SetString("DailySessionDate", today);
    value = static_cast<float>(ElapseTime());
  }
  engine::Prefs::SetFloat("DailySessionTime", value);
  engine::Prefs::Save();
  UpdateExtraDailySessionTime();
  return value;
}

int32_t Profile::DailySessionCount() {
  const std::string today = Today();
  if (engine::Prefs::GetString("DailySessionCountDate", "") == today) return engine::Prefs::GetInt("DailySessionCount", 0);
  engine::Prefs::SetString("DailySessionCountDate", today);
  engine::Prefs::SetInt("DailySessionCount", 0);
  engine::Prefs::Save();
  return 0;
}

void Profile::SetDailySessionCount(int32_t count) {
  engine::Prefs::SetInt("DailySessionCount", count);
  engine::Prefs::Save();
}

float Profile::AccumSessionTime() {
  const float elapsed = static_cast<float>(ElapseTime());
  return engine::Prefs::HasKey("AccumSessionTime") ? engine::Prefs::GetFloat("AccumSessionTime", 0) + elapsed : elapsed;
}

void Profile::SetAccumSessionTime(float seconds) {
  engine::Prefs::SetFloat("AccumSessionTime", seconds);
  engine::Prefs::Save();
}

int32_t Profile::AccumSessionCount() { return engine::Prefs::GetInt("AccumSessionCount", 0); }

void Profile::SetAccumSessionCount(int32_t count) {
  engine::Prefs::SetInt("AccumSessionCount", count);
  engine::Prefs::Save();
}

bool Profile::IsServerReportDate() {
  if (!engine::Prefs::HasKey("UserStaticsReportTime")) return true;
  const std::string text = engine::Prefs::GetString("UserStaticsReportTime", "");
  auto parsed = DateTime::TryParseInvariant(text);
  if (!parsed) {
    Debugger::Error("Profile.IsServerReportDate DateTime Parse error" + text + ", error message : not a date");
    return true;
  }
  return DateTime::Now() > *parsed;
}

// ---- device and frame rate ----

float Profile::UsedMemory() { return NativeInterface::GetUsedMemoryByMegabytes(); }

float Profile::FPS() {
  return S().Read([](const ProfileState& p) {
    if (p.fps.empty()) return 0.0f;
    return std::accumulate(p.fps.begin(), p.fps.end(), 0.0f) / static_cast<float>(p.fps.size());
  });
}

void Profile::UpdateFPSHistory(float fps) {
  S().Write([fps](ProfileState& p) {
    p.fps.push_back(fps);
    if (p.fps.size() > kFpsHistory) p.fps.pop_front();
  });
}

size_t Profile::FPSHistorySize() {
  return S().Read([](const ProfileState& p) { return p.fps.size(); });
}

// ---- education users ----

bool Profile::IsEduUser() { return !EduUserCode().empty(); }
std::string Profile::EduUserCode() { return Get(&ProfileState::eduUserCode); }

void Profile::AuthorizeEduUser(const std::string& userCode) {
  if (userCode.empty()) {
    Debugger::Warning("Profile.AuthorizeEduUser::Null or Empty userCode");
    return;
  }
  S().Write([&](ProfileState& p) { p.eduUserCode = userCode; });
  OnSetEduUserCode().Raise();
}

foundation::AtomicEvent<>& Profile::OnSetEduUserCode() { return *Get(&ProfileState::onSetEduUserCode); }

void Profile::ResetForTesting() { S().Reset(); }

}  // namespace platform
