/*
 * Plays a list of levels one after another through the game's ISolverHandler and sends each result
 * to a sheet or to the environment helper. StartSolver with a setting builds the list and the
 * writer, then starts the first play; each reported end is counted and logged, and the next play
 * starts a frame later until the list runs out. The position is held by levelOrder (which level)
 * and playCount (plays of it so far), while logRow is the next free sheet row.
 */
#include "src/devtools/solver/SolverManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "src/devtools/solver/EnvironmentArgumentHelper.h"
#include "src/devtools/solver/SolverResultLogger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/native/NativeInterface.h"

namespace devtools {

namespace {

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// A whole number with white space around it allowed, as the list's pieces are typed.
std::optional<int32_t> WholeNumber(const std::string& text) {
  std::string t = Trim(text);
  // from_chars does not accept a leading plus, so it is removed first.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty()) return std::nullopt;
  int32_t v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // Trailing characters and values outside int32_t are refused, not cut short.
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

// Always gives at least one piece, and empty pieces are kept: "5-" gives "5" and "". A text that
// contains the separator thus has a second piece to read.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t to = text.find(at, from);
    parts.push_back(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
    if (to == std::string::npos) return parts;
    from = to + 1;
  }
}

bool Blank(const std::string& s) { return Trim(s).empty(); }

}  // namespace

// Keeps the written order and any duplicates: "3,5-7" gives 3, 5, 6, 7. A missing start means 1
// and a missing end means the last level, so "-3" gives 1, 2, 3, and "8-" gives 8, 9, 10 when the
// last level is 10. Single pieces that are not numbers are skipped.
std::optional<std::vector<int32_t>> SolverManager::ParseLevels(const std::string& text,
                                                               const std::function<int32_t()>& lastLevel) {
  std::vector<int32_t> out;
  for (const std::string& piece : Split(text, ',')) {
    if (piece.find('-') != std::string::npos) {
      const std::vector<std::string> ends = Split(piece, '-');
      const int32_t start = WholeNumber(ends[0]).value_or(1);
      const std::optional<int32_t> written = WholeNumber(ends[1]);
      // The last level is asked for only when no end is written. Without a source for it the end
      // is -1, which makes an open range such as "8-" fail below.
      const int32_t end = written ? *written : lastLevel ? lastLevel() : -1;
      // An end exactly one below the start passes as an empty range, as "1-" does when the last
      // level is 0.
      if (end < start - 1) {
        engine::Console::LogError("SolverManager.CreateLevels: the range \"" + piece + "\" ends before it starts");
        return std::nullopt;
      }
      // The 64-bit counter can step past the largest int32_t, so a range ending there still stops.
      for (int64_t n = start; n <= end; ++n) out.push_back(static_cast<int32_t>(n));
    } else if (const auto n = WholeNumber(piece)) {
      out.push_back(*n);
    }
  }
  return out;
}

int32_t SolverManager::CurrentLevelIndex() const {
  if (levels.empty()) return 0;
  // After the last level levelOrder stands past the end of the list; the clamp then keeps
  // reporting the last level.
  return levels[static_cast<size_t>(std::clamp<int32_t>(levelOrder, 0, TotalLevelCount() - 1))];
}

bool SolverManager::CreateLevels() {
  auto parsed = ParseLevels(setting_.levels, [this] { return GetLastLevelIndex(); });
  // Parsing comes before any change, so a bad text leaves the current list, position and row as
  // they were.
  if (!parsed) return false;
  levelOrder = 0;
  logRow = 2;
  levels = std::move(*parsed);
  if (setting_.randomMode) {
    // Shuffles by giving each entry a 128-bit random key and sorting on it, then keeps the first
    // randomModeCount entries. "1-5" with a count of 2 plays two different levels; a count above
    // the list's size plays them all, and a negative one plays none.
    std::vector<std::pair<std::array<uint64_t, 2>, int32_t>> keyed;
    auto& random = engine::Random::Generator();
    for (int32_t level : levels) {
      const uint64_t high = (static_cast<uint64_t>(random()) << 32) | random();
      const uint64_t low = (static_cast<uint64_t>(random()) << 32) | random();
      keyed.push_back({{high, low}, level});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    levels.clear();
    const size_t count = static_cast<size_t>(std::max(0, setting_.randomModeCount));
    for (size_t i = 0; i < keyed.size() && i < count; ++i) levels.push_back(keyed[i].second);
  }
  LogDataList.clear();
  return true;
}

bool SolverManager::StartSolver(const devtools::SolverSetting& solverSetting) {
  if (!solverHandler) {
    platform::NativeInterface::ShowAlert("Error", "Require ISolverHandler", "OK", nullptr);
    return false;
  }
  const devtools::SolverSetting before = setting_;
  // CreateLevels reads setting_, so the new setting goes in first and the old one is put back if
  // the list is refused.
  setting_ = solverSetting;
  if (!CreateLevels()) {
    setting_ = before;
    return false;
  }
  playCount = 0;
  isActive_ = true;
  // A new number makes next-frame calls left over from an earlier run do nothing.
  ++run_;
  solverResultLogger.reset();
  if (Blank(setting_.sheetName)) {
    engine::Console::Log("시트 이름을 적지 않으면 로그를 보내지 않습니다.");
  } else {
    solverResultLogger = std::make_shared<SolverResultLogger>(solverHandler->GetGoogleSheetId());
    solverResultLogger->Create(setting_.sheetName, SheetHeader).Forget();
  }
  StartSolver();
  return true;
}

void SolverManager::StartSolver() {
  // Also covers an empty list, which ends the run before any level is loaded.
  if (levelOrder >= TotalLevelCount()) {
    StopSolver();
    return;
  }
  if (!solverHandler) return;
  solverHandler->StartLevel(levels[static_cast<size_t>(levelOrder)]);
  solverHandler->StartSolver();
}

void SolverManager::StopSolver() {
  const bool wasActive = isActive_;
  // Turned off before the handler is called, so a level end reported during the stop is ignored.
  isActive_ = false;
  // Rows still gathered when a run ends early (Stop, or a clear of the last level before
  // its last play) are written too, not dropped.
  if (wasActive) FlushLogData();
  if (solverHandler) solverHandler->StopSolver();
  if (EnvironmentArgumentHelper::HasArgument()) EnvironmentArgumentHelper::OnStopSolver();
}

void SolverManager::OnLevelFinished(bool isCleared, Result result) {
  if (!isActive_) return;
  JustFinishLevel(isCleared, result);
  const uint64_t run = run_;
  foundation::TaskManager::DoNextFrame(
      [run] {
        SolverManager& self = Instance();
        // A run stopped or started anew meanwhile has no next play of this one.
        if (self.isActive_ && self.run_ == run) self.StartSolver();
      },
      1);
}

void SolverManager::JustFinishLevel(bool isCleared, const Result& result) {
  if (!isActive_) return;
  engine::Console::Log(std::string("<color=lime>OnLevelFinished: ") + (isCleared ? "True" : "False") + "</color>");
  ++playCount;
  // Must come before the step to the next level: the test for the last play in SendLog needs
  // playCount and levelOrder as they stand for this play.
  SendLog(result);
  // With a playCount setting of 5 a level is played five times, or only until its first win when
  // advanceAfterWinning is on.
  if ((setting_.advanceAfterWinning && isCleared) || playCount >= setting_.playCount) {
    playCount = 0;
    ++levelOrder;
  }
}

void SolverManager::GoNextLevel() {
  playCount = 0;
  ++levelOrder;
}

void SolverManager::SendLog(const Result& result) {
  if (!result) {
    engine::Console::LogError("SolverManager.SendLog: no result to send");
    return;
  }
  // With environment arguments present the result goes to the helper alone and no sheet row is
  // written.
  if (EnvironmentArgumentHelper::HasArgument()) {
    EnvironmentArgumentHelper::OnEndGame(*result);
    return;
  }
  if (Blank(setting_.sheetName) || !solverResultLogger) return;
  if (SendLogLevelCount < 2) {
    solverResultLogger->SetRow(logRow, 1, result).Forget();
    ++logRow;
    return;
  }
  LogDataList.push_back(result);
  // Rows are gathered for SendLogLevelCount levels' worth of plays: 3 levels of 10 plays make one
  // write of 30 rows. The product is taken in 64 bits so that large settings do not overflow.
  const bool full = static_cast<int64_t>(LogDataList.size()) >= static_cast<int64_t>(SendLogLevelCount) * setting_.playCount;
  const bool lastLevelDone = levelOrder == TotalLevelCount() - 1 && playCount == setting_.playCount;
  if (full || lastLevelDone) FlushLogData();
}

void SolverManager::FlushLogData() {
  if (LogDataList.empty()) return;
  if (solverResultLogger && !Blank(setting_.sheetName)) {
    solverResultLogger->SetRange(logRow, 1, LogDataList).Forget();
    // Moves on without waiting for the answer: 30 rows written from row 2 put the next block at
    // row 32.
    logRow += static_cast<int32_t>(LogDataList.size());
  }
  LogDataList.clear();
}

int32_t SolverManager::GetLastLevelIndex() const { return solverHandler ? solverHandler->GetLastLevelIndex() : -1; }

void SolverManager::ResetForTesting() { DestroyInstanceForTesting(); }

}  // namespace devtools
