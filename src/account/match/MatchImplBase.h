#pragma once
// The state machine of a two-player match between this device and one opponent. A
// transport derives from it and supplies opening, closing and sending (OpenImpl,
// CloseImpl, SendInternalImpl); it reports the end of the opening with OnOpenInternal and
// every packet of the peer with OnRecvInternal, on the main thread. One side, the master,
// decides the end: the other side asks for it with REQFIN and waits for the master's FIN.
//
// Packets from the peer are checked before they change anything: each kind carries only
// its own message (READY a ReadyPacket, PLAY a play record, FIN and REQFIN a finish
// record, REMATCH a 32-bit answer of 1 or 2), a FIN reaches only the non-master side, and
// anything else is refused with a log line. ObjectToByteArray and ByteArrayToObject frame
// the packets for a transport that crosses the network; decoding yields only those kinds,
// within kMaxPacketBytes.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/account/match/MatchTypes.h"
#include "src/foundation/core/AtomicEvent.h"

namespace account {

class MatchImplBase {
 public:
  enum class STATE { NONE = 0, OPEN = 1, OPENED = 2, READY = 3, PLAY = 4, FIN = 5, REMATCH = 6 };
  static const char* StateName(STATE state);

  struct ReadyPacket {
    foundation::Json userData;
    foundation::Json message;
    bool operator==(const ReadyPacket&) const = default;
  };

  using OpenCallback = std::function<void(bool success)>;
  using ReadyCallback = std::function<void(const Match::User& opponent, const foundation::Json& message)>;
  using RematchCallback = std::function<void(bool rematch)>;

  static constexpr size_t kMaxPacketBytes = 64 * 1024;

  virtual ~MatchImplBase() = default;

  static STATE state();
  // A fresh process: state NONE.
  static void ResetForTesting();

  foundation::AtomicEvent<const MatchPlayRecord&> OnRecv;
  foundation::AtomicEvent<const MatchFinRecord&> OnFin;
  foundation::AtomicEvent<bool> OnClose;

  void Open(int gameVariant, OpenCallback callback);
  void Ready(const foundation::Json& userData, const foundation::Json& pkt, ReadyCallback callback);
  // A PLAY packet, without the facade's local OnSend.
  void Send(const MatchPlayRecord& msg);
  void Fin(const MatchFinRecord& pkt);
  void ReMatch(bool answer, RematchCallback callback);
  void Close(bool opponent);

  // ---- for transports ----
  void OnOpenInternal(bool success);
  void OnRecvInternal(PACKET cmd, const std::any& msg);
  // The raw command byte of a packet from the network.
  void OnRecvInternal(uint8_t cmd, const std::any& msg);

  // One command byte, then the message's encoding; empty for a message of no match kind.
  static std::vector<uint8_t> ObjectToByteArray(PACKET cmd, const std::any& obj);
  // The message that starts at `offset`; none (and logged) for anything but the match's
  // kinds, a malformed encoding or a packet past the size bound.
  static std::optional<std::any> ByteArrayToObject(const std::vector<uint8_t>& bytes, size_t offset);

 protected:
  virtual void OpenImpl(int gameVariant, OpenCallback callback);
  virtual void CloseImpl(bool opponent);
  virtual void SendInternalImpl(PACKET cmd, const std::any& msg);

  static void SetState(STATE next);
  void SendInternal(PACKET cmd, const std::any& msg);
  // What delayed work holds: expired once this transport is gone.
  std::weak_ptr<const int> Alive() const { return alive_; }

 private:
  void FinInternal(const MatchFinRecord& msg);
  void FinishRematch();

  foundation::Json opponentReadyMessage;
  OpenCallback openCallback;
  ReadyCallback readyCallback;
  RematchCallback rematchCallback;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// The full class name of a message kind, for log lines.
std::string MatchMessageTypeName(const std::any& msg);

}  // namespace account
