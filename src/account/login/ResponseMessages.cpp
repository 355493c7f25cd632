#include "src/account/login/ResponseMessages.h"

#include <nlohmann/json.hpp>

namespace account {

bool ResponseMessages::IsSessionExpired(const SvcModule::Network::WebRequestError& error,
                                        const std::optional<std::string>& body) {
  if (!body || body->find(SessionExpired) == std::string::npos) return false;
  if (error.isHttpError()) return true;
  const auto reply = nlohmann::json::parse(*body, nullptr, false);
  if (!reply.is_object()) return false;
  const auto reason = reply.find("reason");
  return reason != reply.end() && reason->is_string() && reason->get<std::string>() == SessionExpired;
}

}  // namespace account
