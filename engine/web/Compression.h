#pragma once
// zlib compression of request and response bodies.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::web {

// The most any stream is inflated to unless the caller names another bound: a few bytes
// can stand for gigabytes, so inflating stops there and gives nothing.
constexpr size_t kInflateLimit = 1024 * 1024;

// One gzip member (RFC 1952) at zlib's default level: no file name, no comment.
std::string Gzip(std::string_view data);
// The data of a gzip stream; nothing when it is not whole, valid gzip or would inflate
// to more than `limit` bytes.
std::optional<std::string> Gunzip(std::string_view data, size_t limit = kInflateLimit);
// A zlib stream (RFC 1950) at the default level.
std::string Deflate(std::string_view data);
// Inflates a zlib or a gzip stream, told apart by its header; nothing when it is broken
// or would inflate to more than `limit` bytes (then `pastLimit`, when given, is set).
std::optional<std::string> Inflate(std::string_view data, size_t limit = kInflateLimit, bool* pastLimit = nullptr);

}  // namespace engine::web
