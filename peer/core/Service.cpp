#include "peer/core/Service.h"

#include "peer/core/Peer.h"

namespace peer {

void Service::LogDatagram(const std::string& datagram) {
  PeerRequest request;
  request.service = name_;
  request.method = "UDP";
  request.rawBody = datagram;
  request.body = datagram;
  if (peer_) request.sequence = peer_->NextSequence();
  requests_.Add(std::move(request));
}

}  // namespace peer
