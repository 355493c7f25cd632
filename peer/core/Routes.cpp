#include "peer/core/Routes.h"

#include <string_view>

#include "engine/web/Compression.h"
#include "peer/core/HttpServer.h"
#include "peer/core/Peer.h"
#include "peer/core/Service.h"

namespace peer {
namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The request as it came over the wire; httplib's own view where the head is missing.
PeerRequest Describe(const httplib::Request& req, const Connection* connection) {
  PeerRequest out;
  out.method = req.method;
  std::string_view target = req.target;
  size_t q = target.find('?');
  out.path = std::string(target.substr(0, q));
  if (q != std::string_view::npos) out.query = std::string(target.substr(q + 1));
  out.remotePort = req.remote_port;
  // httplib leaves encoded bodies as they came (see HttpServer): the bytes on the wire.
  out.rawBody = req.body;
  out.body = req.body;
  const std::string* head = connection ? &connection->head() : nullptr;
  size_t end = head ? head->find("\r\n\r\n") : std::string::npos;
  if (end == std::string::npos) {
    for (const auto& [name, value] : req.headers)
      if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
        out.headers.emplace_back(name, value);
  } else {
    std::string_view lines(head->data(), end);
    size_t lineEnd = lines.find("\r\n");
    lines = lineEnd == std::string_view::npos ? std::string_view() : lines.substr(lineEnd + 2);
    while (!lines.empty()) {
      size_t next = lines.find("\r\n");
      std::string_view line = lines.substr(0, next);
      lines = next == std::string_view::npos ? std::string_view() : lines.substr(next + 2);
      size_t colon = line.find(':');
      if (colon == std::string_view::npos) continue;
      out.headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
  }
  return out;
}

// Inflates an encoded body within the body limit; otherwise answers the request itself
// and gives false.
bool Inflated(PeerRequest& request, size_t limit, httplib::Response& res) {
  auto encoding = request.Header("Content-Encoding");
  if (request.rawBody.empty() || !encoding ||
      (encoding->find("gzip") == std::string::npos && encoding->find("deflate") == std::string::npos))
    return true;
  bool pastLimit = false;
  auto inflated = engine::web::Inflate(request.rawBody, limit, &pastLimit);
  if (!inflated) {
    // A few bytes may stand for more than any body may be; they are not inflated further.
    res.status = pastLimit ? 413 : 400;
    res.set_content(pastLimit ? "peer: the body inflates past " + std::to_string(limit) + " bytes"
                              : "peer: the body is not the " + *encoding + " stream it is said to be",
                    "text/plain");
    return false;
  }
  request.body = std::move(*inflated);
  return true;
}
}  // namespace

std::function<void(const httplib::Request&, httplib::Response&)> Routes::Wrap(Handler handler) {
  // Routes is gone once the peer has started: the route keeps what it needs itself.
  Peer* peer = &peer_;
  Service* service = &service_;
  const size_t limit = server_.limits().maxBodyBytes;
  return [peer, service, limit, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
    Connection* connection = Connection::Current();
    PeerRequest request = Describe(req, connection);
    if (!Inflated(request, limit, res)) return;
    request.service = service->name();
    request.sequence = peer->NextSequence();
    service->requests().Add(request);
    Call call(request, req, res, connection);
    int status = 0;
    std::string body;
    switch (service->controls().Take(status, body)) {
      case ServiceControls::Fault::Hang:
        call.Silence();
        return;
      case ServiceControls::Fault::Fail:
        call.Text(status, body);
        return;
      case ServiceControls::Fault::Garble:
        handler(call);
        res.body = Garble(res.body);
        return;
      case ServiceControls::Fault::None:
        handler(call);
        return;
    }
  };
}

void Routes::Get(const std::string& pattern, Handler handler) { server_.Get(pattern, Wrap(std::move(handler))); }
void Routes::Post(const std::string& pattern, Handler handler) { server_.Post(pattern, Wrap(std::move(handler))); }
void Routes::Put(const std::string& pattern, Handler handler) { server_.Put(pattern, Wrap(std::move(handler))); }
void Routes::Patch(const std::string& pattern, Handler handler) { server_.Patch(pattern, Wrap(std::move(handler))); }
void Routes::Delete(const std::string& pattern, Handler handler) { server_.Delete(pattern, Wrap(std::move(handler))); }
void Routes::Options(const std::string& pattern, Handler handler) { server_.Options(pattern, Wrap(std::move(handler))); }

void Routes::Any(const std::string& pattern, Handler handler) {
  auto wrapped = Wrap(std::move(handler));
  server_.Get(pattern, wrapped);
  server_.Post(pattern, wrapped);
  server_.Put(pattern, wrapped);
  server_.Patch(pattern, wrapped);
  server_.Delete(pattern, wrapped);
  server_.Options(pattern, wrapped);
}

}  // namespace peer
