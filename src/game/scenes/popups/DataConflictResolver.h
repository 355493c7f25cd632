#pragma once
// The game's answer when the device's save data and the server copy differ: it compares
// what a player recognises (how far they got, what is in their wallet) and, when either
// differs, lets the player choose in "SelectDataPopup". It holds no state.
#include <string>

#include "src/account/sync/IDataConflictResolver.h"
#include "src/foundation/core/AtomicEvent.h"

namespace game {

class DataConflictResolver : public account::sync::IDataConflictResolver {
 public:
  using Result = account::sync::ResolveDataConflictResult;

  // The parts of a "gamedata" object the choice shows.
  struct GameFields {
    std::string LastLevel;
    std::string UploadTime;
  };

  bool IsReadyToResolve() const override { return true; }
  // The two stamps are not used: the copies are compared by their contents.
  engine::Task<Result> Execute(const std::string& clientLastUpdatedAt, const account::sync::DataObjectMap& clientData,
                               const std::string& serverLastUpdatedAt,
                               const account::sync::DataObjectMap& serverData) override;
  // Shows the choice and completes with the player's answer.
  static engine::Task<Result> ShowDataSelectPopup(const GameFields& clientGameData, const GameFields& serverGameData);

  // Raised with each answer the player gives in the choice, so that a sign-in whose
  // duplicate-account choice the player refused can say so rather than report a bad connection.
  static foundation::AtomicEvent<Result>& OnPlayerAnswered();

  // The game fields read from an object's text; none when it is missing or not a game object.
  static std::optional<GameFields> ReadGameFields(const account::sync::DataObjectMap& data);
};

}  // namespace game
