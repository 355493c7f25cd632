#include "src/network/web/WebRequestError.h"

#include "engine/web/Request.h"

namespace SvcModule::Network {

WebRequestError WebRequestError::FromRequest(const engine::web::Request& request) {
  using engine::web::RequestResult;
  const RequestResult result = request.result();
  if (result == RequestResult::Success) return WebRequestError(false, false, std::nullopt);
  return WebRequestError(result == RequestResult::ConnectionError || result == RequestResult::InProgress,
                         result == RequestResult::ProtocolError, request.error());
}

}  // namespace SvcModule::Network
