#pragma once
// One request being answered by a service's route: what arrived, and the ways to answer.
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "peer/core/PeerRequest.h"

namespace peer {

class Connection;

class Call {
 public:
  Call(const PeerRequest& request, const httplib::Request& raw, httplib::Response& response, Connection* connection)
      : request(request), raw(raw), response(response), connection_(connection) {}

  const PeerRequest& request;
  const httplib::Request& raw;  // httplib's view (path matches)
  httplib::Response& response;

  void Text(int status, const std::string& body, const std::string& contentType = "text/plain");
  void Json(int status, const nlohmann::ordered_json& body);
  // Waits `ms` before the answer; false when the client left or the peer is stopping
  // meanwhile (the connection is then dropped and nothing more should be written).
  bool Delay(int ms);
  // No answer at all: holds the connection until the client leaves or the peer stops.
  void Silence();
  // Sends `body` without a length, in `chunks` pieces `intervalMs` apart.
  void Drip(int status, const std::string& body, int chunks, int intervalMs,
            const std::string& contentType = "text/plain");

 private:
  Connection* connection_;
};

}  // namespace peer
