#include "src/account/match/MatchImplBase.h"

#include "src/account/match/Match.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/foundation/core/TypeNames.h"
#include "src/platform/Platform.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

namespace {

MatchImplBase::STATE& StateSlot() {
  static MatchImplBase::STATE state = MatchImplBase::STATE::NONE;
  return state;
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Wire names of the message kinds; nothing else is encoded or decoded.
constexpr const char* kReady = "account.MatchImplBase.ReadyPacket";
constexpr const char* kPlay = "account.MatchPlayRecord";
constexpr const char* kFin = "account.MatchFinRecord";
constexpr const char* kInt32 = "System.Int32";

}  // namespace

const char* PacketName(PACKET packet) {
  switch (packet) {
    case PACKET::READY: return "READY";
    case PACKET::PLAY: return "PLAY";
    case PACKET::FIN: return "FIN";
    case PACKET::REQFIN: return "REQFIN";
    case PACKET::REMATCH: return "REMATCH";
  }
  return "UNKNOWN";
}

const char* MatchImplBase::StateName(STATE state) {
  switch (state) {
    case STATE::NONE: return "NONE";
    case STATE::OPEN: return "OPEN";
    case STATE::OPENED: return "OPENED";
    case STATE::READY: return "READY";
    case STATE::PLAY: return "PLAY";
    case STATE::FIN: return "FIN";
    case STATE::REMATCH: return "REMATCH";
  }
  return "NONE";
}

std::string MatchMessageTypeName(const std::any& msg) {
  if (msg.type() == typeid(MatchImplBase::ReadyPacket)) return kReady;
  if (msg.type() == typeid(MatchPlayRecord)) return kPlay;
  if (msg.type() == typeid(MatchFinRecord)) return kFin;
  if (msg.type() == typeid(int32_t)) return kInt32;
  if (!msg.has_value()) return "null";
  return foundation::FullTypeName(msg.type());
}

MatchImplBase::STATE MatchImplBase::state() { return StateSlot(); }
void MatchImplBase::ResetForTesting() { StateSlot() = STATE::NONE; }

void MatchImplBase::SetState(STATE next) {
  Debugger::Log(std::string("Match101.Set state called : ") + StateName(StateSlot()) + "->" + StateName(next));
  StateSlot() = next;
}

void MatchImplBase::OpenImpl(int, OpenCallback) { Debugger::Assert(false, "MatchImplBase.OpenImpl called"); }
void MatchImplBase::CloseImpl(bool) { Debugger::Assert(false, "MatchImplBase.CloseImpl called"); }
void MatchImplBase::SendInternalImpl(PACKET, const std::any&) {
  Debugger::Assert(false, "MatchImplBase.SendInternalImpl called");
}

void MatchImplBase::SendInternal(PACKET cmd, const std::any& msg) {
  Debugger::Log("Match101.Send : cmd(" + std::to_string(static_cast<int>(cmd)) + "), msg type" +
                MatchMessageTypeName(msg));
  SendInternalImpl(cmd, msg);
}

void MatchImplBase::Open(int gameVariant, OpenCallback callback) {
  Debugger::Assert(state() == STATE::NONE, "Match101.Open : state is not NONE");
  Debugger::Assert(callback != nullptr, "Match101.Open : callback is null");
  openCallback = callback;
  SetState(STATE::OPEN);
  OpenImpl(gameVariant, std::move(callback));
}

void MatchImplBase::OnOpenInternal(bool success) {
  Debugger::Assert(state() == STATE::OPEN, "Match101.OnOpenInternal : state is not OPEN");
  Debugger::Assert(openCallback != nullptr, "Match101.OnOpenInternal : openCallback is null");
  if (state() != STATE::OPENED) SetState(success ? STATE::OPENED : STATE::NONE);
  auto callback = std::move(openCallback);
  openCallback = nullptr;
  platform::Platform::SafeCallback(callback, success);
}

void MatchImplBase::Ready(const foundation::Json& userData, const foundation::Json& pkt, ReadyCallback callback) {
  Debugger::Assert(state() >= STATE::OPENED, "Match101.Ready : not opened");
  Debugger::Log(std::string("Match101.Ready called ") + StateName(state()));
  auto me = Match::Me();
  auto opponent = Match::Opponent();
  if (!me || !opponent) {
    Debugger::Error("Match101.Ready : no users, the match is not open");
    return;
  }
  me->userData = userData;
  me->ready = true;
  SendInternal(PACKET::READY, ReadyPacket{userData, pkt});
  SetState(STATE::READY);
  readyCallback = std::move(callback);
  if (opponent->ready) {
    SetState(STATE::PLAY);
    foundation::TaskManager::DoNextFrame(
        [this, alive = Alive()] {
          if (alive.expired()) return;
          auto opp = Match::Opponent();
          auto cb = std::move(readyCallback);
          readyCallback = nullptr;
          if (opp) platform::Platform::SafeCallback(cb, *opp, opponentReadyMessage);
        },
        1);
  }
}

void MatchImplBase::Send(const MatchPlayRecord& msg) { SendInternal(PACKET::PLAY, msg); }

void MatchImplBase::OnRecvInternal(uint8_t cmd, const std::any& msg) {
  if (cmd < static_cast<uint8_t>(PACKET::READY) || cmd > static_cast<uint8_t>(PACKET::REMATCH)) {
    Debugger::Assert(false, "Match101.OnReceive Unknown command : " + std::to_string(cmd));
    return;
  }
  OnRecvInternal(static_cast<PACKET>(cmd), msg);
}

void MatchImplBase::OnRecvInternal(PACKET cmd, const std::any& msg) {
  Debugger::Log(std::string("Match101.OnRecvInternal : ") + PacketName(cmd));
  // Each packet kind carries only its own message; anything else changes nothing.
  auto refuse = [&](const char* expected) {
    Debugger::Error(std::string("Match101.OnRecvInternal : refused ") + PacketName(cmd) + " carrying " +
                    MatchMessageTypeName(msg) + ", expected " + expected);
  };
  auto me = Match::Me();
  auto opponent = Match::Opponent();
  if (!me || !opponent) {
    Debugger::Error(std::string("Match101.OnRecvInternal : refused ") + PacketName(cmd) + " : the match is not open");
    return;
  }
  switch (cmd) {
    case PACKET::READY: {
      const auto* packet = std::any_cast<ReadyPacket>(&msg);
      if (!packet) return refuse(kReady);
      Debugger::Assert(state() == STATE::OPENED || state() == STATE::READY,
                       std::string("Match101.OnRecvInternal : READY in state ") + StateName(state()));
      opponent->ready = true;
      opponent->userData = packet->userData;
      opponentReadyMessage = packet->message;
      if (me->ready) {
        SetState(STATE::PLAY);
        auto cb = std::move(readyCallback);
        readyCallback = nullptr;
        platform::Platform::SafeCallback(cb, *opponent, packet->message);
      }
      return;
    }
    case PACKET::PLAY: {
      const auto* record = std::any_cast<MatchPlayRecord>(&msg);
      if (!record) return refuse(kPlay);
      if (OnRecv.HasSubscribers()) OnRecv.Raise(*record);
      return;
    }
    case PACKET::FIN: {
      const auto* record = std::any_cast<MatchFinRecord>(&msg);
      if (!record) return refuse(kFin);
      // Only the master decides the end: a FIN sent to it is the other side's word alone.
      if (Match::IsMaster()) {
        Debugger::Warning("Match101.OnRealTimeMessageReceived : packet.fin from the opponent dropped, this side is the master");
        return;
      }
      FinInternal(*record);
      return;
    }
    case PACKET::REQFIN: {
      const auto* record = std::any_cast<MatchFinRecord>(&msg);
      if (!record) return refuse(kFin);
      Debugger::Assert(Match::IsMaster(), "Match101.OnRecvInternal : REQFIN received by the non-master");
      if (state() == STATE::PLAY) {
        Fin(*record);
      } else {
        Debugger::Warning(std::string("Match101.OnRealTimeMessageReceived : packet.reqfin dupplicated ") +
                          StateName(state()));
      }
      return;
    }
    case PACKET::REMATCH: {
      const auto* answer = std::any_cast<int32_t>(&msg);
      if (!answer || (*answer != 1 && *answer != 2)) return refuse("a rematch answer of 1 or 2");
      Debugger::Assert(state() == STATE::FIN || state() == STATE::REMATCH,
                       std::string("Match101.OnRecvInternal : REMATCH in state ") + StateName(state()));
      opponent->rematchAnswer = *answer;
      if (me->rematchAnswer != 0) FinishRematch();
      return;
    }
  }
}

void MatchImplBase::Fin(const MatchFinRecord& pkt) {
  Debugger::Assert(state() == STATE::PLAY, std::string("Match101.Fin : state is ") + StateName(state()));
  const bool master = Match::IsMaster();
  Debugger::Log(std::string("Match101.Fin isMaster(") + BoolText(master) + "), pkt(" + kFin + ")");
  if (master) {
    SendInternal(PACKET::FIN, pkt);
    FinInternal(pkt);
  } else {
    SendInternal(PACKET::REQFIN, pkt);
  }
}

void MatchImplBase::FinInternal(const MatchFinRecord& msg) {
  Debugger::Assert(state() == STATE::PLAY, std::string("Match101.FinInternal : state is ") + StateName(state()));
  SetState(STATE::FIN);
  if (OnFin.HasSubscribers()) OnFin.Raise(msg);
}

void MatchImplBase::ReMatch(bool answer, RematchCallback callback) {
  Debugger::Assert(state() == STATE::FIN, std::string("Match101.ReMatch : state is ") + StateName(state()));
  Debugger::Log(std::string("Match101.ReMatch , state ") + StateName(state()));
  auto me = Match::Me();
  auto opponent = Match::Opponent();
  if (!me || !opponent) {
    Debugger::Error("Match101.ReMatch : no users, the match is not open");
    return;
  }
  SetState(STATE::REMATCH);
  me->rematchAnswer = answer ? 1 : 2;
  rematchCallback = std::move(callback);
  SendInternal(PACKET::REMATCH, me->rematchAnswer);
  if (opponent->rematchAnswer == 1 || opponent->rematchAnswer == 2) FinishRematch();
}

void MatchImplBase::FinishRematch() {
  const bool both = Match::Me()->rematchAnswer == 1 && Match::Opponent()->rematchAnswer == 1;
  SetState(STATE::OPENED);
  Match::InitUser();
  auto cb = std::move(rematchCallback);
  rematchCallback = nullptr;
  platform::Platform::SafeCallback(cb, both);
}

void MatchImplBase::Close(bool opponent) {
  Debugger::Log(std::string("Match101.Close called ") + StateName(state()));
  if (state() == STATE::NONE) return;
  StateSlot() = STATE::NONE;
  auto open = std::move(openCallback);
  openCallback = nullptr;
  readyCallback = nullptr;
  rematchCallback = nullptr;
  platform::Platform::SafeCallback(open, false);
  if (OnClose.HasSubscribers()) OnClose.Raise(opponent);
  CloseImpl(opponent);
}

}  // namespace account
