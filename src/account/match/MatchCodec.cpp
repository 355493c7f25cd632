// The wire form of a match packet: one command byte, then the message as a small JSON
// object naming its kind ("t") and holding its value ("v"). Only the match's own kinds
// are written or read back; a peer cannot make the decoder build anything else.
#include <limits>

#include "src/account/match/MatchImplBase.h"
#include "src/foundation/core/Debugger.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

std::vector<uint8_t> MatchImplBase::ObjectToByteArray(PACKET cmd, const std::any& obj) {
  foundation::Json body;
  if (const auto* ready = std::any_cast<ReadyPacket>(&obj)) {
    body = {{"t", "ReadyPacket"}, {"v", {{"userData", ready->userData}, {"message", ready->message}}}};
  } else if (const auto* play = std::any_cast<MatchPlayRecord>(&obj)) {
    body = {{"t", "PlayRecord"}, {"v", play->data}};
  } else if (const auto* fin = std::any_cast<MatchFinRecord>(&obj)) {
    body = {{"t", "FinRecord"}, {"v", fin->data}};
  } else if (const auto* answer = std::any_cast<int32_t>(&obj)) {
    body = {{"t", "Int32"}, {"v", *answer}};
  } else {
    Debugger::Error("MatchImplBase.ObjectToByteArray : no match message : " + MatchMessageTypeName(obj));
    return {};
  }
  const std::string text = body.dump();
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() + 1);
  bytes.push_back(static_cast<uint8_t>(cmd));
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

std::optional<std::any> MatchImplBase::ByteArrayToObject(const std::vector<uint8_t>& bytes, size_t offset) {
  auto refuse = [](const std::string& why) -> std::optional<std::any> {
    Debugger::Error("MatchImplBase.ByteArrayToObject : refused : " + why);
    return std::nullopt;
  };
  if (bytes.size() > kMaxPacketBytes) return refuse("packet of " + std::to_string(bytes.size()) + " bytes");
  if (offset >= bytes.size()) return refuse("no message");
  const auto body = foundation::Json::parse(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end(), nullptr,
                                            false);
  if (!body.is_object() || !body.contains("t") || !body["t"].is_string() || !body.contains("v"))
    return refuse("malformed message");
  const std::string type = body["t"].get<std::string>();
  const auto& value = body["v"];
  if (type == "ReadyPacket") {
    if (!value.is_object() || !value.contains("userData") || !value.contains("message"))
      return refuse("malformed ready packet");
    return std::any(ReadyPacket{value["userData"], value["message"]});
  }
  if (type == "PlayRecord") return std::any(MatchPlayRecord{value});
  if (type == "FinRecord") return std::any(MatchFinRecord{value});
  if (type == "Int32") {
    if (!value.is_number_integer()) return refuse("malformed int");
    const auto n = value.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
      return refuse("int out of range");
    return std::any(static_cast<int32_t>(n));
  }
  return refuse("message kind " + type);
}

}  // namespace account
