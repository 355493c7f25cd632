#include "peer/core/Call.h"

#include <algorithm>
#include <memory>

#include "peer/core/HttpServer.h"

namespace peer {
namespace {
constexpr int kLongestHoldMs = 10 * 60 * 1000;
}

void Call::Text(int status, const std::string& body, const std::string& contentType) {
  response.status = status;
  response.set_content(body, contentType);
}

void Call::Json(int status, const nlohmann::ordered_json& body) { Text(status, body.dump(), "application/json"); }

bool Call::Delay(int ms) {
  if (!connection_ || ms <= 0) return true;
  if (connection_->Hold(ms)) return true;
  connection_->Drop();
  return false;
}

void Call::Silence() {
  if (!connection_) return;
  connection_->Hold(kLongestHoldMs);
  connection_->Drop();
}

void Call::Drip(int status, const std::string& body, int chunks, int intervalMs, const std::string& contentType) {
  response.status = status;
  chunks = std::max(1, chunks);
  auto text = std::make_shared<std::string>(body);
  const size_t piece = std::max<size_t>(1, (body.size() + static_cast<size_t>(chunks) - 1) / static_cast<size_t>(chunks));
  Connection* connection = connection_;
  response.set_chunked_content_provider(
      contentType, [text, piece, intervalMs, connection](size_t offset, httplib::DataSink& sink) {
        if (offset >= text->size()) {
          sink.done();
          return true;
        }
        if (offset > 0 && connection && !connection->Hold(intervalMs)) return false;
        size_t n = std::min(piece, text->size() - offset);
        return sink.write(text->data() + offset, n);
      });
}

}  // namespace peer
