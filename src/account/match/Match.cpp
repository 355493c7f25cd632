#include "src/account/match/Match.h"

#include <typeinfo>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TypeNames.h"

namespace account::Match {

using SvcPlatform::Diagnostics::Debugger;

namespace {

struct Facade {
  foundation::AtomicEvent<const MatchPlayRecord&> onSend, onRecv;
  foundation::AtomicEvent<const MatchFinRecord&> onFin;
  foundation::AtomicEvent<bool> onClose;
  std::shared_ptr<User> me, opponent;
  bool isMaster = false;
  int gameVariant = 0;
  std::shared_ptr<MatchImplBase> impl;
  int recvId = 0, finId = 0, closeId = 0;  // the facade's subscriptions on impl
};

Facade& F() {
  static Facade facade;
  return facade;
}

void Detach() {
  auto& f = F();
  if (!f.impl) return;
  f.impl->OnRecv.Unsubscribe(f.recvId);
  f.impl->OnFin.Unsubscribe(f.finId);
  f.impl->OnClose.Unsubscribe(f.closeId);
}

bool HasImpl(const char* operation) {
  if (F().impl) return true;
  Debugger::Error(std::string("Match.") + operation + " : no active implementation");
  return false;
}

}  // namespace

foundation::AtomicEvent<const MatchPlayRecord&>& OnSend() { return F().onSend; }
foundation::AtomicEvent<const MatchPlayRecord&>& OnRecv() { return F().onRecv; }
foundation::AtomicEvent<const MatchFinRecord&>& OnFin() { return F().onFin; }
foundation::AtomicEvent<bool>& OnClose() { return F().onClose; }
std::shared_ptr<User>& Me() { return F().me; }
std::shared_ptr<User>& Opponent() { return F().opponent; }

std::string TypeName() {
  if (!F().impl) return "";
  const MatchImplBase& impl = *F().impl;
  return foundation::FullTypeName(typeid(impl));
}

void SetActive(std::shared_ptr<MatchImplBase> impl) {
  auto& f = F();
  Detach();
  f.impl = std::move(impl);
  Debugger::Log("Match.SetActive : " + TypeName());
  if (!f.impl) return;
  f.recvId = f.impl->OnRecv.Subscribe([](const MatchPlayRecord& m) {
    if (F().onRecv.HasSubscribers()) F().onRecv.Raise(m);
  });
  f.finId = f.impl->OnFin.Subscribe([](const MatchFinRecord& m) {
    if (F().onFin.HasSubscribers()) F().onFin.Raise(m);
  });
  f.closeId = f.impl->OnClose.Subscribe([](bool opponent) {
    if (F().onClose.HasSubscribers()) F().onClose.Raise(opponent);
  });
}

std::shared_ptr<MatchImplBase> Impl() { return F().impl; }
bool IsMaster() { return F().isMaster; }
void SetIsMaster(bool master) { F().isMaster = master; }
int GameVariant() { return F().gameVariant; }
bool IsOpen() { return MatchImplBase::state() >= MatchImplBase::STATE::OPENED; }

void Open(int gameVariant, MatchImplBase::OpenCallback callback) {
  F().gameVariant = gameVariant;
  if (HasImpl("Open")) F().impl->Open(gameVariant, std::move(callback));
}

void Ready(const foundation::Json& userData, const foundation::Json& pkt, MatchImplBase::ReadyCallback callback) {
  if (HasImpl("Ready")) F().impl->Ready(userData, pkt, std::move(callback));
}

void Send(const MatchPlayRecord& msg) {
  if (!HasImpl("Send")) return;
  F().impl->Send(msg);
  if (F().onSend.HasSubscribers()) F().onSend.Raise(msg);
}

void Fin(const MatchFinRecord& pkt) {
  if (HasImpl("Fin")) F().impl->Fin(pkt);
}

void ReMatch(bool answer, MatchImplBase::RematchCallback callback) {
  if (HasImpl("ReMatch")) F().impl->ReMatch(answer, std::move(callback));
}

void Close(bool opponent) {
  if (HasImpl("Close")) F().impl->Close(opponent);
}

void InitUser() {
  Debugger::Assert(F().me != nullptr, "Match.InitUser : Me is null");
  Debugger::Assert(F().opponent != nullptr, "Match.InitUser : Opponent is null");
  for (auto* user : {F().me.get(), F().opponent.get()}) {
    if (!user) continue;
    user->ready = false;
    user->rematchAnswer = 0;
  }
}

void ResetForTesting() {
  Detach();
  auto& f = F();
  f.onSend.Clear();
  f.onRecv.Clear();
  f.onFin.Clear();
  f.onClose.Clear();
  f.me.reset();
  f.opponent.reset();
  f.isMaster = false;
  f.gameVariant = 0;
  f.impl.reset();
  MatchImplBase::ResetForTesting();
}

}  // namespace account::Match
