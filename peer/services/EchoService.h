#pragma once
// Keeps whatever arrives under "/echo" (any verb the server parses: verb, path, query,
// headers in order, body as sent and inflated) and answers as scripted: a queue of
// answers used once each, then the default one (200 with the received body).
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "peer/core/PeerRequest.h"
#include "peer/core/Service.h"

namespace peer {

struct EchoAnswer {
  int status = 200;
  std::optional<std::string> body;  // none: the body received (inflated)
  std::string contentType = "text/plain";
  HeaderList headers;
  int delayMs = 0;        // wait before answering
  int dripChunks = 0;     // > 0: send the body without a length in this many pieces
  int dripIntervalMs = 0; // between the pieces
  bool silence = false;   // never answer
};

class EchoService : public Service {
 public:
  static constexpr const char* kPath = "/echo";

  EchoService() : Service("echo") {}

  void Script(EchoAnswer answer);
  void SetDefault(EchoAnswer answer);

  void AddRoutes(Routes& routes) override;

 private:
  EchoAnswer Next();

  std::mutex m_;
  std::deque<EchoAnswer> script_;
  EchoAnswer default_;
};

}  // namespace peer
