/*
 * Weighs the device's save data against the server copy, then either completes at once with Error
 * or leaves the choice to the player. Execute first requires four groups in the server copy, then
 * compares the last levels, then the wallets; the first difference found opens the popup.
 * ShowDataSelectPopup turns the closing of that popup into a completed task and also raises a
 * shared event. DataSyncConnectPopupHandler::Connect listens to that event during a sign-in to
 * learn whether the player refused.
 */
#include "src/game/scenes/popups/DataConflictResolver.h"

#include <any>
#include <memory>
#include <vector>

#include "engine/task/CompletionSource.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"
#include "src/scene/Scene.h"
#include "src/scene/ScreenLock.h"

namespace game {

using account::sync::DataObjectMap;
using SvcPlatform::Diagnostics::Debugger;

namespace {

constexpr const char* kGameKey = "gamedata";
constexpr const char* kWalletKey = "walletdata";
// Checked against the server copy alone; on the client side a missing game object is caught later
// by ReadGameFields, and a missing wallet counts as a difference.
constexpr const char* kRequiredKeys[] = {"gamedata", "walletdata", "leveldata", "achievementdata"};

// Null stands for a missing key, so callers test the pointer before using it.
account::sync::DataObjectPtr Find(const DataObjectMap& data, const std::string& key) {
  auto it = data.find(key);
  return it == data.end() ? nullptr : it->second;
}

}  // namespace

// The event is a function-local static: it is created on first use and shared by all callers, so a
// subscriber that goes away has to unsubscribe.
foundation::AtomicEvent<DataConflictResolver::Result>& DataConflictResolver::OnPlayerAnswered() {
  static foundation::AtomicEvent<Result> event;
  return event;
}

std::optional<DataConflictResolver::GameFields> DataConflictResolver::ReadGameFields(const DataObjectMap& data) {
  // The resolver reads the object's own wire text, so any converter's game object will do,
  // and an object of another kind (no last level in it) counts as none.
  account::sync::DataObjectPtr object = Find(data, kGameKey);
  if (!object) return std::nullopt;
  // With exceptions turned off, malformed text yields a discarded value, which the is_object test
  // below then rejects.
  foundation::Json json = foundation::Json::parse(object->ToJsonStr(), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  auto level = json.find("LastLevel");
  if (level == json.end() || !level->is_string()) return std::nullopt;
  GameFields fields;
  fields.LastLevel = level->get<std::string>();
  // The upload time is optional: when it is absent or not a string the field stays empty and the
  // object still counts.
  auto time = json.find("UploadTime");
  if (time != json.end() && time->is_string()) fields.UploadTime = time->get<std::string>();
  return fields;
}

engine::Task<DataConflictResolver::Result> DataConflictResolver::Execute(const std::string&,
                                                                          const DataObjectMap& clientData,
                                                                          const std::string&,
                                                                          const DataObjectMap& serverData) {
  try {
    Debugger::Log("-------- DataConflictResolver :: Execute !!");
    // The sync runs under the lock; the player must be able to use the choice.
    if (SvcModule::Utility::ScreenLock::IsLock()) SvcModule::Utility::ScreenLock::Unlock();
    for (const char* key : kRequiredKeys) {
      if (!Find(serverData, key)) {
        Debugger::Log("----------- DataConflictResolver :: result Error - no server key");
        return engine::FromResult(Result::Error);
      }
    }
    std::optional<GameFields> server = ReadGameFields(serverData);
    std::optional<GameFields> client = ReadGameFields(clientData);
    if (!server || !client) {
      Debugger::Assert(false, "[ConflictResolver] Game Data is null");
      return engine::FromResult(Result::Error);
    }
    // The levels are compared as text. With "12" on the device and "15" on the server the player
    // is asked without the wallets being looked at.
    if (client->LastLevel != server->LastLevel) return ShowDataSelectPopup(*client, *server);
    // Reached with equal levels. The whole serialised wallets are compared, so a difference in any
    // field is enough to ask.
    account::sync::DataObjectPtr serverWallet = Find(serverData, kWalletKey);
    account::sync::DataObjectPtr clientWallet = Find(clientData, kWalletKey);
    if (!serverWallet || !clientWallet || serverWallet->ToJsonStr() != clientWallet->ToJsonStr())
      return ShowDataSelectPopup(*client, *server);
    // Differences in levels, achievements or counters alone are not the player's to settle.
    return engine::FromResult(Result::Error);
  } catch (...) {
    // Execute is a plain function, not a coroutine, so the exception is put into the task by hand;
    // the caller then meets it when awaiting, like other failures.
    return engine::Task<Result>::FromException(std::current_exception());
  }
}

engine::Task<DataConflictResolver::Result> DataConflictResolver::ShowDataSelectPopup(const GameFields& clientGameData,
                                                                                      const GameFields& serverGameData) {
  // The popup receives plain strings, so their order is the contract: server upload time, client
  // level, server level.
  std::vector<std::string> param{serverGameData.UploadTime, clientGameData.LastLevel, serverGameData.LastLevel};
  engine::CompletionSource<Result> source;
  // The callback holds its own copy of the source, which completes the task returned below after
  // this function has ended. A close that carries no Result counts as None, which Connect reads as
  // a refusal.
  const bool shown = scene::Scene::ShowPopup("SelectDataPopup", std::any(param), [source](const std::any& result) mutable {
    const Result* answer = std::any_cast<Result>(&result);
    const Result chosen = answer ? *answer : Result::None;
    source.TrySetResult(chosen);
    OnPlayerAnswered().Raise(chosen);
  });
  // Without the popup nobody would ever answer, and the sync would wait for ever.
  if (!shown) {
    // The event is not raised here, because no player has answered; the waiting task alone is
    // completed.
    Debugger::LogError("[ConflictResolver] SelectDataPopup could not be shown");
    source.TrySetResult(Result::None);
  }
  return source.task();
}

}  // namespace game
