#pragma once
// The loopback transport: plays against a mirror of the local player. The connection
// opens one second after Open; every packet but FIN comes back one second later as if
// the opponent had sent it (a READY also makes both users' data the sent data). The local
// player is the master. The delays are scaled game time and die with the task runner.
#include <memory>

#include "src/account/match/MatchImplBase.h"

namespace account {

class MatchEditor101 final : public MatchImplBase {
 protected:
  void OpenImpl(int gameVariant, OpenCallback callback) override;
  void CloseImpl(bool opponent) override;
  void SendInternalImpl(PACKET cmd, const std::any& msg) override;
};

}  // namespace account
