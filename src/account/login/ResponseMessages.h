#pragma once
// What the login, sync and gift transports read in a reply beyond its record: the one
// rule that says a session key is no longer valid.
#include <optional>
#include <string>

#include "src/network/web/WebReply.h"
#include "src/network/web/WebRequestError.h"

namespace account {

class ResponseMessages {
 public:
  static constexpr const char* SessionExpired = "Invalid authentication credentials";

  // The session has expired only when the service says so: an HTTP error answer whose
  // body carries the text, or an answer whose JSON `reason` is the text. The same words
  // inside a successful answer (a player's save, a gift's name) are data, not a verdict.
  static bool IsSessionExpired(const SvcModule::Network::WebRequestError& error, const std::optional<std::string>& body);

  // The common test of the transports, in this order: the session-expiry rule (which also
  // tells the login client), a non-blank error text, a blank body. The body when it is
  // usable; none after logging why not, under the transport's `service` name.
  static std::optional<std::string> UsableBody(const std::string& service,
                                               const SvcModule::Network::WebReply<std::string>& reply);
};

}  // namespace account
