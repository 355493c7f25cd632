#pragma once
// The remote profile service's reply and its messages, member names as on the wire.
#include <cstdint>
#include <string>
#include <vector>

#include "src/foundation/core/Json.h"

namespace SvcModule::Network {

struct ControlCenterMsg {
  std::string idx;     // the message id; a confirmed one is remembered under it
  std::string title;   // URL-escaped
  std::string desc;    // URL-escaped
  std::string source;  // "", "inventory" or "shop": where `item` is looked up
  std::string item;    // the gift's id; empty for a plain notice
  std::string amount;  // a decimal integer text; empty counts as 0
  std::string needAck;
  std::string url;

  // idx_title : desc (source:item amountEA)
  std::string ToString() const {
    return idx + "_" + title + " : " + desc + " (" + source + ":" + item + " " + amount + "EA)";
  }
};
NF_JSON_RECORD(ControlCenterMsg, idx, title, desc, source, item, amount, needAck, url)

struct ControlCenterReply {
  std::string protocolVer;
  int32_t userLv = 0;
  std::vector<ControlCenterMsg> message;
};
NF_JSON_RECORD(ControlCenterReply, protocolVer, userLv, message)

}  // namespace SvcModule::Network
