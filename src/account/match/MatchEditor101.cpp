#include "src/account/match/MatchEditor101.h"

#include "src/account/match/Match.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

void MatchEditor101::OpenImpl(int, OpenCallback) {
  Debugger::Log("MatchEditor101.OpenImpl");
  Match::Me() = std::make_shared<Match::User>();
  Match::Opponent() = std::make_shared<Match::User>();
  Match::SetIsMaster(true);
  foundation::TaskManager::DoSecondsAfter(
      [this, alive = Alive()] {
        if (!alive.expired()) OnOpenInternal(true);
      },
      1);
}

void MatchEditor101::CloseImpl(bool) { Debugger::Log("MatchEditor101.CloseImpl"); }

void MatchEditor101::SendInternalImpl(PACKET cmd, const std::any& msg) {
  Debugger::Log(std::string("MatchEditor101.SendInternalImpl : ") + PacketName(cmd));
  foundation::TaskManager::DoSecondsAfter(
      [this, alive = Alive(), cmd, msg] {
        if (alive.expired()) return;
        if (cmd == PACKET::READY) {
          if (const auto* packet = std::any_cast<ReadyPacket>(&msg)) {
            if (Match::Me()) Match::Me()->userData = packet->userData;
            if (Match::Opponent()) Match::Opponent()->userData = packet->userData;
          }
        }
        if (cmd != PACKET::FIN) OnRecvInternal(cmd, msg);  // the mirror's answer
      },
      1);
}

}  // namespace account
