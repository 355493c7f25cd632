#pragma once
// Listing the stored settings' keys, for the few stores that keep one entry per key.
#include <string>
#include <vector>

namespace engine {

// The keys of the App's stored settings that begin with `prefix`, in key order.
std::vector<std::string> PrefsKeysWithPrefix(const std::string& prefix);

}  // namespace engine
