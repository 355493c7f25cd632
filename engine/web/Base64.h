#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding).
#include <optional>
#include <string>
#include <string_view>

namespace engine::web {

std::string Base64Encode(std::string_view bytes);
// White space between characters is ignored, as the usual decoders do; anything else
// outside the alphabet, a length that is not a multiple of four or misplaced padding
// gives nothing.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine::web
