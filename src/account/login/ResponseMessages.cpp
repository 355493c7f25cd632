#include "src/account/login/ResponseMessages.h"

#include <nlohmann/json.hpp>

#include "src/account/login/VantorHelper.h"
#include "src/foundation/core/Debugger.h"

namespace account {
namespace {
bool IsBlank(const std::optional<std::string>& text) {
  return !text || text->find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}
}  // namespace

bool ResponseMessages::IsSessionExpired(const SvcModule::Network::WebRequestError& error,
                                        const std::optional<std::string>& body) {
  if (!body || body->find(SessionExpired) == std::string::npos) return false;
  if (error.isHttpError()) return true;
  const auto reply = nlohmann::json::parse(*body, nullptr, false);
  if (!reply.is_object()) return false;
  const auto reason = reply.find("reason");
  return reason != reply.end() && reason->is_string() && reason->get<std::string>() == SessionExpired;
}

std::optional<std::string> ResponseMessages::UsableBody(const std::string& service,
                                                        const SvcModule::Network::WebReply<std::string>& reply) {
  using SvcPlatform::Diagnostics::Debugger;
  if (IsSessionExpired(reply.error, reply.body)) {
    Debugger::Log("Session Expired !!");
    VantorHelper::SetSessionExpire();
    return std::nullopt;
  }
  if (!IsBlank(reply.error.text())) {
    Debugger::Log(service + " :: Backend :: error.text : " + *reply.error.text());
    return std::nullopt;
  }
  if (IsBlank(reply.body)) {
    Debugger::Log(service + " :: Backend :: resultStr is null or white space");
    return std::nullopt;
  }
  return reply.body;
}

}  // namespace account
