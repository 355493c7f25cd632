#pragma once
// zlib compression of request and response bodies.
#include <optional>
#include <string>
#include <string_view>

namespace engine::web {

// One gzip member (RFC 1952) at zlib's default level: no file name, no comment.
std::string Gzip(std::string_view data);
// The data of a gzip stream; nothing when it is not whole, valid gzip.
std::optional<std::string> Gunzip(std::string_view data);
// A zlib stream (RFC 1950) at the default level.
std::string Deflate(std::string_view data);
// Inflates a zlib or a gzip stream, told apart by its header; nothing when it is broken.
std::optional<std::string> Inflate(std::string_view data);

}  // namespace engine::web
