#pragma once
// Object templates by name ("widgets/Block", "effects/crush"): a registered builder makes
// the object tree. Games register their builders at start-up; tests register their own.
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Templates {
 public:
  // Makes the tree under `parent` (or as a root) and returns its root object.
  using Builder = std::function<Object*(Object* parent)>;

  static void Register(const std::string& name, Builder builder);
  static void Unregister(const std::string& name);
  static bool Exists(const std::string& name);
  // nullptr, with an error naming the template, when none is registered under `name`.
  static Object* Instantiate(const std::string& name, Object* parent = nullptr);
};

}  // namespace engine
