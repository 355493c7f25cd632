#pragma once
// The gzip form bodies of the cloud uploads: a UTF-8 text as one gzip member and back.
#include <string>

#include "src/network/web/WebReply.h"

namespace SvcModule::Network {

class GZipCompressor {
 public:
  // The text's bytes (taken as UTF-8, no byte-order mark) as one gzip member at the
  // default level, without file name or comment.
  static Bytes Compress(const std::string& str);
  // The text inside gzip data. Data that is not whole, valid gzip logs an error and
  // gives the empty text.
  static std::string Decompress(const Bytes& cmpData);
};

}  // namespace SvcModule::Network
