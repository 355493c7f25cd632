#pragma once
// The messages a two-player match exchanges: the ready packet with each player's data,
// the game's play and finish records, and the rematch answer (a 32-bit int). Player data
// and records are plain JSON values, so any transport can carry them and nothing but
// these kinds ever comes out of a decoded packet.
#include <cstdint>
#include <string>

#include "src/foundation/core/Json.h"

namespace account {

enum class PACKET : uint8_t { READY = 1, PLAY = 2, FIN = 3, REQFIN = 4, REMATCH = 5 };
const char* PacketName(PACKET packet);

// One play message of the game.
struct MatchPlayRecord {
  foundation::Json data;
  bool operator==(const MatchPlayRecord&) const = default;
};

// The game's finish message, decided by the master.
struct MatchFinRecord {
  foundation::Json data;
  bool operator==(const MatchFinRecord&) const = default;
};

namespace Match {
struct User {
  foundation::Json userData;  // the player's data handed to Ready
  bool ready = false;         // this side has sent or received READY
  int32_t rematchAnswer = 0;  // 0 none yet, 1 yes, 2 no
};
}  // namespace Match

}  // namespace account
