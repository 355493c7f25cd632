#pragma once
// Files of the peer that hold secrets (its database of password hashes and session
// digests, its signing key): readable and writable by their owner only, from the moment
// they exist.
#include <optional>
#include <string>

namespace peer {

// Creates `path` empty with mode 0600 when it is missing, and takes group and other
// access away when it is there. Throws std::runtime_error when it cannot.
void MakeOwnerOnly(const std::string& path);
// Replaces `path` whole with `bytes` (written beside it as 0600 and renamed over it, so a
// crash leaves the old file or the new one). Throws std::runtime_error when it cannot.
void WriteOwnerOnly(const std::string& path, const std::string& bytes);
// The whole file; none when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& path);

}  // namespace peer
