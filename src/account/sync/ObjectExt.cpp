#include "src/account/sync/ObjectExt.h"

#include <functional>
#include <stdexcept>

#include "engine/web/UrlEscape.h"

namespace account::sync {
namespace {

using foundation::Json;
using Leaf = std::function<void(const std::string& key, const std::string& value)>;

std::string ScalarText(const Json& leaf) {
  if (leaf.is_string()) return leaf.get<std::string>();
  if (leaf.is_boolean()) return leaf.get<bool>() ? "True" : "False";
  return leaf.dump();
}

// Calls `leaf` for every non-null scalar under `node`, in tree order.
void Walk(const Json& node, const std::string& path, bool root, const Leaf& leaf) {
  auto step = [&](const std::string& name) { return root ? name : path + "[" + name + "]"; };
  if (node.is_object()) {
    for (const auto& [name, child] : node.items()) Walk(child, step(name), false, leaf);
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) Walk(node[i], step(std::to_string(i)), false, leaf);
  } else if (!node.is_null() && !node.is_discarded()) {
    leaf(path, ScalarText(node));
  }
}

}  // namespace

std::string ObjectExt::Escape(std::string_view text) { return engine::web::UrlEscape(text, "()*~"); }

std::optional<std::vector<std::string>> ObjectExt::ToUriStrings(const Json& tree) {
  if (tree.is_null()) return std::nullopt;
  std::vector<std::string> pairs;
  Walk(tree, "", true, [&](const std::string& key, const std::string& value) { pairs.push_back(key + "=" + Escape(value)); });
  return pairs;
}

std::string ObjectExt::ToUriString(const Json& tree) {
  std::string out;
  for (const auto& pair : ToUriStrings(tree).value_or(std::vector<std::string>{})) {
    if (!out.empty()) out += '&';
    out += pair;
  }
  return out;
}

std::optional<TextMap> ObjectExt::ToKeyValue(const Json& tree) {
  TextMap out;
  Walk(tree, "", true, [&](const std::string& key, const std::string& value) {
    if (!out.emplace(key, value).second) throw std::invalid_argument("ObjectExt.ToKeyValue : key met twice : " + key);
  });
  if (out.empty()) return std::nullopt;
  return out;
}

}  // namespace account::sync
