/*
 * Runs the solver unattended from key=value settings and ends the program afterwards.
 * ParseArguments has to come first: it fills the settings, checks the run group and names the log
 * file, without which Log writes nothing. StartSolver turns the settings into a run for
 * SolverManager. OnEndGame then reports a play to the server, the pass-rate table and the log, and
 * OnStopSolver adds the total, prints the table and asks for the quit. The state is static and
 * shared by these calls, and the quit itself is a routine that waits for requests under way.
 */
#include "src/devtools/solver/EnvironmentArgumentHelper.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/app/Screen.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "src/devtools/solver/ISolverWebRequestParameter.h"
#include "src/devtools/solver/PassRateTable.h"
#include "src/devtools/solver/SolverManager.h"
#include "src/devtools/solver/SolverResultLogger.h"
#include "src/devtools/solver/SolverWebRequest.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Guid.h"
#include "src/foundation/core/TaskManager.h"
#include "src/foundation/datetime/DateTime.h"

namespace devtools {

namespace {

std::vector<std::string>& ProcessArguments() {
  // A static inside the function is built on the first call, so the list is ready even for a
  // caller that runs early in start-up.
  static std::vector<std::string> arguments;
  return arguments;
}

std::vector<std::pair<std::string, std::string>>& Settings() {
  // A list of pairs keeps the settings in the order they were first given, which is the order the
  // run log shows them in.
  static std::vector<std::pair<std::string, std::string>> settings;
  return settings;
}

PassRateTable& Table() {
  static PassRateTable table;
  return table;
}

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Reads the text as a whole or not at all: " +5 " gives 5, while "", "5x" and a number too big for
// 32 bits give nothing.
std::optional<int32_t> ParseInt(const std::string& text) {
  std::string t = Trim(text);
  // std::from_chars does not accept a leading plus sign, so it is removed first.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  int32_t v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

// A decimal number in the invariant form ("2.5"), whatever the machine's language: a
// setting typed for one machine means the same on every other.
std::optional<float> ParseDecimal(const std::string& text) {
  std::string t = Trim(text);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  float v = 0;
  // The fixed format knows no exponent: in "1e3" reading stops at the "e", and the test for the
  // end of the text then refuses it.
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
  if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

std::string SecondsText(double seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
  return buffer;
}

ISolverWebRequestParameter::TimeSpan Span(double seconds) {
  // One second is ten million units, so 1.5 becomes 15000000; a smaller fraction is cut off.
  return ISolverWebRequestParameter::TimeSpan(static_cast<int64_t>(seconds * 1e7));
}

// The wait is in the wall clock's seconds: the requests' answers come in real time,
// however fast the frames run.
engine::Routine CoQuit(double waitSeconds) {
  // The steady clock does not jump when the machine's time is set, so the wait keeps its length.
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  const auto busy = [] { return SolverWebRequest::InFlight() > 0 || SolverResultLogger::InFlight() > 0; };
  while (busy() && std::chrono::steady_clock::now() < until) co_await engine::NextFrame();
  // Requests still counted here mean that the time ran out. The warnings come before StopAll, so
  // they tell the number at the end of the wait.
  if (SolverWebRequest::InFlight() > 0)
    engine::Console::LogWarning("EnvironmentArgumentHelper: " + std::to_string(SolverWebRequest::InFlight()) +
                                " solver-log requests were still under way at the quit");
  if (SolverResultLogger::InFlight() > 0)
    engine::Console::LogWarning("EnvironmentArgumentHelper: " + std::to_string(SolverResultLogger::InFlight()) +
                                " sheet writes were still under way at the quit");
  SolverWebRequest::StopAll();
  // There may be no running app, in which case there is nothing to quit.
  if (engine::App* app = engine::App::TryCurrent()) app->Quit();
}

}  // namespace

void EnvironmentArgumentHelper::SetProcessArguments(std::vector<std::string> arguments) {
  ProcessArguments() = std::move(arguments);
}

void EnvironmentArgumentHelper::StartApplication() { ParseArguments(ProcessArguments()); }

void EnvironmentArgumentHelper::SetEditorDebugArgument(const std::vector<std::string>&) {}

const std::vector<std::pair<std::string, std::string>>& EnvironmentArgumentHelper::Parameters() { return Settings(); }

const PassRateTable& EnvironmentArgumentHelper::Summary() { return Table(); }

std::string EnvironmentArgumentHelper::Get(const std::string& key, const std::string& fallback) {
  // The comparison is exact, and ParseArguments stores keys in lower case, so a key with capitals
  // finds nothing and yields the fallback.
  for (const auto& [k, v] : Settings())
    if (k == key) return v;
  return fallback;
}

bool EnvironmentArgumentHelper::IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Slashes, backslashes, colons and spaces fail here, so the name stays a single path component:
  // "run-1.2" passes and "a/b" does not.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') return false;
  return true;
}

// Settings add up over calls, and a key given again replaces the earlier value. The order after
// the loop matters: the run group is checked before its folder is made, and the file name is set
// before the first Log.
void EnvironmentArgumentHelper::ParseArguments(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    const size_t at = argument.find('=');
    // Exactly one "=" is required. "Levels=1-3" gives the key "levels" and the value "1-3", while
    // "-batch" and "a=b=c" are passed over without a message.
    if (at == std::string::npos || argument.find('=', at + 1) != std::string::npos) continue;
    const std::string key = Lower(argument.substr(0, at));
    const std::string value = argument.substr(at + 1);
    bool replaced = false;
    for (auto& [k, v] : Settings())
      if (k == key) v = value, replaced = true;
    if (!replaced) Settings().emplace_back(key, value);
  }
  // A start without settings leaves here, so no folder, log file or small window comes of it.
  if (Settings().empty()) return;
  // The run group names a folder under the working directory: a path ("../x", "/tmp")
  // would let a setting write anywhere.
  const std::string runGroup = Get(kRunGroup, "RunGroup");
  if (!IsPlainName(runGroup)) {
    engine::Console::LogError("EnvironmentArgumentHelper: the run group \"" + runGroup +
                              "\" is not a plain folder name (letters, digits, \"-\", \"_\", \".\"); nothing runs");
    // From here HasArgument answers false although the settings are filled.
    refused_ = true;
    exitCode_ = 2;
    return;
  }
  executionTime_ = Clock::now();
  std::error_code ec;
  // With the error code passed in, a failure is reported rather than thrown; a folder that is
  // already there is not an error.
  std::filesystem::create_directories(runGroup, ec);
  if (ec) engine::Console::LogError("EnvironmentArgumentHelper: cannot make the folder " + runGroup + ": " + ec.message());
  // A fresh guid gives each run its own file, so runs that share a group do not mix their lines.
  tempFileName_ = runGroup + "/" + foundation::Guid::NewGuid().ToString() + ".txt";
  Table().Clear();
  Log("StartApplication: " + foundation::DateTime::Now().ToGeneralString());
  for (const auto& [k, v] : Settings()) Log("Parameter: " + k + ": " + v);
  // An unattended run needs no more than a glimpse of the board; a small window keeps it
  // out of the way of whatever else the machine runs.
  engine::Screen::SetResolution(90, 160, false);
}

bool EnvironmentArgumentHelper::StartSolver(std::shared_ptr<const IBaseSheetData> sheetHeader,
                                            std::shared_ptr<ISolverHandler> solverHandler, float timeScale) {
  playTime_ = Clock::now();
  // The fallback applies when the key was not given. A value that was given but cannot be read
  // stops the run instead of being replaced by the fallback.
  const std::optional<int32_t> playCount = ParseInt(Get(kPlayCount, "1"));
  const std::optional<float> multiplier = ParseDecimal(Get(kMoveMultiplier, "3"));
  if (!playCount || !multiplier) {
    engine::Console::LogError(std::string("EnvironmentArgumentHelper.StartSolver: ") +
                              (!playCount ? "PlayCount \"" + Get(kPlayCount, "") + "\" is not a whole number"
                                          : "MoveMultiplier \"" + Get(kMoveMultiplier, "") + "\" is not a decimal number") +
                              "; no run starts");
    // The maximum keeps a higher status, so a 2 set earlier is not lowered to 1.
    exitCode_ = std::max(exitCode_, 1);
    // This just starts the quitting routine; the caller gets its false while the program is still
    // running.
    QuitApplication();
    return false;
  }
  SolverSetting setting(Get(kRunGroup, "RunGroup"), Get(kLevels, "1"), false, 0, false, *playCount, *multiplier);
  engine::Time::SetTimeScale(timeScale);
  SolverManager& manager = SolverManager::Instance();
  // The header and the handler are put in place before the manager is started, since both belong
  // to the run it begins.
  manager.SheetHeader = std::move(sheetHeader);
  manager.SetSolverHandler(std::move(solverHandler));
  if (!manager.StartSolver(setting)) {
    exitCode_ = std::max(exitCode_, 1);
    QuitApplication();
    return false;
  }
  return true;
}

// Called with the result of a finished play. The time is measured from playTime_, which
// StartSolver sets and the last line here sets again, so the time between two plays counts towards
// the later one.
void EnvironmentArgumentHelper::OnEndGame(const IBaseSheetData& result) {
  const double seconds = Seconds(playTime_);
  DefaultSolverWebRequestParameter p;
  p.runGroup = Get(kRunGroup, "RunGroup");
  p.levelIndex = result.LevelIndex();
  p.executionTime = Span(seconds);
  p.endResult = result.EndResult();
  p.initialMoveCount = result.InitialMoveCount();
  p.usedMoveCount = result.UsedMoveCount();
  p.values = result.GetValue();
  SolverWebRequest::SendLog(p);
  Table().Add(result);
  // The play's outcome on its own line of the run log, for the pass-rate table of the
  // level set (tools/levels/passrate.py reads it).
  Log("OnEndGame: " + SecondsText(seconds) + " level " + std::to_string(result.LevelIndex()) + " try " +
      std::to_string(result.TryNumber()) + " " + result.EndResult() + " moves " +
      std::to_string(result.UsedMoveCount()) + " score " + std::to_string(result.Score()) + " stars " +
      std::to_string(result.Stars()));
  playTime_ = Clock::now();
}

// Sends a closing record marked "TOTAL" with the time since ParseArguments opened the run, then
// prints the table. Its level and move fields keep their defaults.
void EnvironmentArgumentHelper::OnStopSolver() {
  const double seconds = Seconds(executionTime_);
  DefaultSolverWebRequestParameter p;
  p.runGroup = Get(kRunGroup, "RunGroup");
  p.executionTime = Span(seconds);
  p.endResult = "TOTAL";
  SolverWebRequest::SendLog(p);
  Log("OnEndSolver: " + SecondsText(seconds));
  const std::string table = Table().Format();
  std::fputs(table.c_str(), stdout);
  // Flushed at once so the table is out before the quit.
  std::fflush(stdout);
  QuitApplication();
}

void EnvironmentArgumentHelper::Log(const std::string& s) {
  if (tempFileName_.empty()) return;
  // The file is opened and closed again for each line, so the lines written so far are on file if
  // the program ends early. Binary mode keeps "\n" as one byte on Windows too.
  std::ofstream out(tempFileName_, std::ios::app | std::ios::binary);
  out << s << '\n';
  out.flush();
  // The stream's state covers both a file that did not open and a write that failed.
  if (!out) engine::Console::LogError("EnvironmentArgumentHelper: cannot write the run log " + tempFileName_);
}

void EnvironmentArgumentHelper::QuitApplication() {
  const float wait = SvcModule::ConfigurationSystem::Configuration::Get<float>("SolverLogTimeoutSeconds", kDefaultQuitWait);
  foundation::TaskManager::StartRoutine(CoQuit(wait));
}

double EnvironmentArgumentHelper::Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Clears the static state that one test would otherwise pass on to the next. The two time points
// stay, as ParseArguments and StartSolver set them anew.
void EnvironmentArgumentHelper::ResetForTesting() {
  Settings().clear();
  ProcessArguments().clear();
  Table().Clear();
  tempFileName_.clear();
  refused_ = false;
  exitCode_ = 0;
}

}  // namespace devtools
