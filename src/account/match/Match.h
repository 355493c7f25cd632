#pragma once
// The game's side of a two-player match: a facade over the active transport
// (MatchImplBase), whose received play and finish records and close it raises again as
// its own events. Main thread only.
//
//   Match::SetActive(std::make_shared<MatchEditor101>());
//   Match::Open(0, [](bool ok) { if (ok) Match::Ready(me, hello, onReady); });
#include <memory>
#include <string>

#include "src/account/match/MatchImplBase.h"

namespace account::Match {

foundation::AtomicEvent<const MatchPlayRecord&>& OnSend();
foundation::AtomicEvent<const MatchPlayRecord&>& OnRecv();
foundation::AtomicEvent<const MatchFinRecord&>& OnFin();
foundation::AtomicEvent<bool>& OnClose();

// This side's and the opponent's users; made by the transport's OpenImpl.
std::shared_ptr<User>& Me();
std::shared_ptr<User>& Opponent();

void SetActive(std::shared_ptr<MatchImplBase> impl);
std::shared_ptr<MatchImplBase> Impl();
std::string TypeName();
bool IsMaster();
void SetIsMaster(bool master);
int GameVariant();
bool IsOpen();
void Open(int gameVariant, MatchImplBase::OpenCallback callback);
void Ready(const foundation::Json& userData, const foundation::Json& pkt, MatchImplBase::ReadyCallback callback);
void Send(const MatchPlayRecord& msg);
void Fin(const MatchFinRecord& pkt);
void ReMatch(bool answer, MatchImplBase::RematchCallback callback);
void Close(bool opponent);
// Both users not ready and without a rematch answer; their data stay.
void InitUser();

// A fresh process: no transport, no users, no listeners, state NONE.
void ResetForTesting();

}  // namespace account::Match
