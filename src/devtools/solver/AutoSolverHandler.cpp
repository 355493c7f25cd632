/*
 * Plays levels automatically on a separate board that is built when first needed and destroyed
 * when the run stops. StartLevel loads a level with a seed of its own, StartSolver then sets it
 * playing, and each result goes first to onResult and then to SolverManager. StartSolver also
 * stretches the engine's fixed step, which is global, so StopSolver has to follow to put it back.
 */
#include "src/devtools/solver/AutoSolverHandler.h"

#include <algorithm>
#include <cctype>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "src/devtools/solver/EnvironmentArgumentHelper.h"
#include "src/devtools/solver/SolverManager.h"
#include "src/foundation/core/Configuration.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/game/scenes/Root.h"

namespace devtools {

// The board was marked to outlive scene loads, so it has to be destroyed here, but just while an
// app still exists.
AutoSolverHandler::~AutoSolverHandler() {
  if (!engine::App::TryCurrent()) return;
  if (engine::Object* o = board_.get()) engine::Object::Destroy(o);
}

// Reads at most ten digits and keeps the low 32 bits: "seed:7" gives 7, "seed:4294967297" gives 1.
// Without a digit after the colon the answer is 1.
uint32_t AutoSolverHandler::BaseSeed(const std::string& extra) {
  const size_t at = extra.find("seed:");
  if (at == std::string::npos) return 1;
  uint64_t seed = 0;
  size_t i = at + 5, digits = 0;
  for (; i < extra.size() && std::isdigit(static_cast<unsigned char>(extra[i])) && digits < 10; ++i, ++digits)
    seed = seed * 10 + static_cast<uint64_t>(extra[i] - '0');
  return digits > 0 ? static_cast<uint32_t>(seed) : 1;
}

uint32_t AutoSolverHandler::PlaySeed(uint32_t baseSeed, int32_t level, int32_t tryNumber) {
  // Mixed rather than summed, so that no two (level, try) pairs of one base seed meet.
  uint32_t h = baseSeed * 0x9E3779B1u;
  // Unsigned arithmetic wraps, so the result is repeatable; changing a constant or shift here
  // changes the draws of every play.
  h ^= static_cast<uint32_t>(level) * 0x85EBCA77u + (h << 6) + (h >> 2);
  h ^= static_cast<uint32_t>(tryNumber) * 0xC2B2AE3Du + (h << 6) + (h >> 2);
  return h;
}

// Levels count from 1, so the size is also the last index; 0 means there are none.
int32_t AutoSolverHandler::GetLastLevelIndex() {
  auto data = game::Root::Data();
  return data && data->levelData ? static_cast<int32_t>(data->levelData->size()) : 0;
}

AutoSolverPlayer* AutoSolverHandler::EnsureBoard() {
  if (AutoSolverPlayer* p = player_.get()) return p;
  engine::Object* root = engine::Object::Create("SolverBoard");
  engine::Object::DontDestroyOnLoad(root);
  root->transform().SetPosition({kBoardX, 0, 0});
  engine::Object* camObj = engine::Object::Create("cam", root);
  camObj->transform().SetLocalPosition({0, 0, -10});
  auto* camera = camObj->AddComponent<engine::Camera>();
  camera->orthographicSize = 8;
  camera->depth = 50;  // over the game's screens, so a run started in the game shows
  camera->backgroundColor = game::ScreenBuilder::kBackground;
  board::PuzzleCtrl* ctrl = board::PuzzleCtrlBuilder::Build(root);
  auto* player = root->AddComponent<AutoSolverPlayer>();
  // Controller and camera are attached before the player is stored, so callers never receive a
  // half-connected one.
  player->ctrl = ctrl;
  player->cam = camera;
  board_ = root;
  player_ = player;
  return player;
}

void AutoSolverHandler::StartLevel(int32_t levelIndex) {
  auto data = game::Root::Data();
  AutoSolverPlayer* player = EnsureBoard();
  const int32_t tryNumber = SolverManager::Instance().CurrentPlayCount() + 1;
  std::shared_ptr<Data::LevelData> level;
  if (data && data->levelData && levelIndex >= 1 && static_cast<size_t>(levelIndex) <= data->levelData->size())
    level = (*data->levelData)[static_cast<size_t>(levelIndex - 1)];
  else
    engine::Console::LogError("AutoSolverHandler.StartLevel: the game data has no level " + std::to_string(levelIndex));
  // A baseSeed set on the handler wins over the setting.
  const uint32_t base = baseSeed != 0 ? baseSeed : BaseSeed(EnvironmentArgumentHelper::ExtraParameter());
  const uint32_t seed = PlaySeed(base, levelIndex, tryNumber);
  player->Load(level, levelIndex, tryNumber, seed);
}

void AutoSolverHandler::StartSolver() {
  AutoSolverPlayer* player = EnsureBoard();
  // Fixed steps stand for physics, which no play uses; at a fast time scale they would
  // multiply with it, so they keep to one frame's worth of them.
  if (fixedStep_ <= 0) fixedStep_ = engine::Time::fixedDeltaTime();
  // The step is remembered at the first start alone, so repeated starts do not compound: 0.02 at
  // scale 8 gives 0.16 each time.
  engine::Time::SetFixedDeltaTime(fixedStep_ * std::max(1.0, engine::Time::timeScale()));
  // Copied, so the callback does not depend on this handler still existing when the play ends.
  auto heard = onResult;
  player->Play(SolverManager::Instance().SolverSetting().allowedMoveMultiplier,
               [heard](bool isCleared, std::shared_ptr<Match3SolverResult> result) {
                 // Must come before the next line, which moves the result away.
                 if (heard && result) heard(*result);
                 SolverManager::Instance().OnLevelFinished(isCleared, std::move(result));
               });
}

void AutoSolverHandler::StopSolver() {
  if (AutoSolverPlayer* p = player_.get()) p->Stop();
  if (fixedStep_ > 0 && engine::App::TryCurrent()) engine::Time::SetFixedDeltaTime(fixedStep_);
  fixedStep_ = 0;
  // The board goes with the run, so the game shows again.
  if (engine::Object* o = board_.get()) engine::Object::Destroy(o);
  // Cleared so that the next EnsureBoard builds a new board.
  board_ = nullptr;
  player_ = nullptr;
}

std::string AutoSolverHandler::GetGoogleSheetId() {
  return SvcModule::ConfigurationSystem::Configuration::Get(kSheetIdSetting, "");
}

}  // namespace devtools
