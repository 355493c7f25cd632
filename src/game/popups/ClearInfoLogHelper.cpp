#include "src/game/popups/ClearInfoLogHelper.h"

#include <cmath>

#include "engine/core/App.h"
#include "src/game/popups/CoffertonCustomLogger.h"

namespace game {
namespace {

struct PlayLog final : engine::AppService {
  explicit PlayLog(engine::App&) {}
  std::string level;
  std::unique_ptr<LevelResultLogger> clearInfoLogger;
};

PlayLog& S() { return engine::App::Current().Service<PlayLog>(); }

}  // namespace

void ClearInfoLogHelper::OnStartGame(const std::string& level, int previousStar, int totalMove, bool isFirstPlay) {
  PlayLog& s = S();
  s.level = level;
  s.clearInfoLogger = CommonLogs::NewLevelResult();
  if (!s.clearInfoLogger) return;
  s.clearInfoLogger->SetAssetBundleVersion("MASTER");
  CoffertonCustomLogger::SetFirstStage(level);
  s.clearInfoLogger->StartProcessWith(isFirstPlay ? -1 : previousStar, isFirstPlay, totalMove);
}

void ClearInfoLogHelper::OnContinueGame(int addMove) {
  LevelResultLogger* log = S().clearInfoLogger.get();
  if (!log) return;
  log->OnEarnMoveCount(addMove);
  log->OnContinue();
}

void ClearInfoLogHelper::OnEndGame(bool isSuccess, int gainedStarCount, int move, int totalMove, int score) {
  PlayLog& s = S();
  if (!s.clearInfoLogger) return;
  if (move != 0 && totalMove != 0) {
    const float left = static_cast<float>(totalMove - move) / static_cast<float>(totalMove) * 100.0f;
    const float r = std::nearbyint(left);
    s.clearInfoLogger->SetNarrowness(1.0f - r / 100.0f);
  }
  s.clearInfoLogger->FinishProcessWith(isSuccess ? 1 : 0, gainedStarCount, totalMove - move, isSuccess ? score : 0);
  s.clearInfoLogger.reset();
}

std::string ClearInfoLogHelper::level() { return S().level; }
bool ClearInfoLogHelper::IsRunning() { return S().clearInfoLogger != nullptr; }

}  // namespace game
