#include "engine/web/Compression.h"

#include <zlib.h>

namespace engine::web {
namespace {
constexpr int kZlibWindow = 15;
constexpr int kGzipWindow = 15 + 16;
constexpr int kAutoWindow = 15 + 32;

std::string Compress(std::string_view data, int windowBits) {
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&z, Z_FINISH);
  out.resize(rc == Z_STREAM_END ? z.total_out : 0);
  deflateEnd(&z);
  return out;
}

std::optional<std::string> Decompress(std::string_view data, int windowBits, size_t limit, bool* pastLimit) {
  if (pastLimit) *pastLimit = false;
  z_stream z{};
  if (inflateInit2(&z, windowBits) != Z_OK) return std::nullopt;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  std::string out;
  char chunk[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc == Z_OK || rc == Z_STREAM_END) {
      const size_t produced = sizeof chunk - z.avail_out;
      if (produced > limit - out.size()) {
        rc = Z_MEM_ERROR;  // past the bound: stop before holding more
        if (pastLimit) *pastLimit = true;
        break;
      }
      out.append(chunk, produced);
    }
    if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) rc = Z_BUF_ERROR;  // cut short
  }
  inflateEnd(&z);
  // Bytes after the end of the stream mean it was not what it claimed to be.
  if (rc != Z_STREAM_END || z.avail_in != 0) return std::nullopt;
  return out;
}
}  // namespace

std::string Gzip(std::string_view data) { return Compress(data, kGzipWindow); }
std::optional<std::string> Gunzip(std::string_view data, size_t limit) {
  return Decompress(data, kGzipWindow, limit, nullptr);
}
std::string Deflate(std::string_view data) { return Compress(data, kZlibWindow); }
std::optional<std::string> Inflate(std::string_view data, size_t limit, bool* pastLimit) {
  return Decompress(data, kAutoWindow, limit, pastLimit);
}

}  // namespace engine::web
