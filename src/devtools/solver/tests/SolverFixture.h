#pragma once
// A headless App with the shipped game data and the board's templates, for runs of the
// automatic player.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/TestApp.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/view/ViewTemplates.h"
#include "src/devtools/solver/AutoSolverHandler.h"
#include "src/devtools/solver/EnvironmentArgumentHelper.h"
#include "src/devtools/solver/SolverManager.h"
#include "src/devtools/solver/SolverStartup.h"
#include "src/devtools/solver/SolverWebRequest.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/Root.h"

namespace devtools::testing {

inline void RegisterBoardTemplates() {
  board::ViewTemplates::Register();
  board::OutlineTemplates::Register();
  board::EffectTemplates::Register();
}

inline void ResetSolver() {
  SolverManager::ResetForTesting();
  EnvironmentArgumentHelper::ResetForTesting();
  SolverWebRequest::ResetForTesting();
}

// Runs `setting` to its end with the automatic player at `timeScale`; the rows of every
// play, in order.
inline std::vector<std::vector<std::string>> RunSolver(engine::test::TestApp& t, const SolverSetting& setting,
                                                        uint32_t seed, double timeScale) {
  auto handler = std::make_shared<AutoSolverHandler>();
  handler->baseSeed = seed;
  std::vector<std::vector<std::string>> rows;
  handler->onResult = [&rows](const Match3SolverResult& r) { rows.push_back(r.GetValue()); };
  SolverManager::Instance().SetSolverHandler(handler);
  engine::Time::SetTimeScale(timeScale);
  if (!SolverManager::Instance().StartSolver(setting)) return rows;
  t.RunUntil([] { return !SolverManager::Instance().IsActive(); }, 100000);
  SolverManager::Instance().SetSolverHandler(nullptr);
  engine::Time::SetTimeScale(1);
  return rows;
}

}  // namespace devtools::testing
