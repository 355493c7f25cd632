#pragma once
// The widget factory: a view of handler type T comes from the template "widgets/" + T's
// class name with every "Handler" taken out (BlockHandler -> "widgets/Block").
#include <string>
#include <unordered_set>

#include "engine/core/Object.h"
#include "src/foundation/core/TypeNames.h"

namespace scene {

class Widget {
 public:
  // The template name for a handler's full type name ("board.BlockHandler" -> "Block").
  static std::string TemplateName(const std::string& fullTypeName);

  // A new root object made from T's template, at the origin, unrotated; its T component,
  // or nullptr with the error logged.
  template <class T>
  static T* Create() {
    const std::string fullName = foundation::FullTypeName<T>();
    engine::Object* go = CreateObject(TemplateName(fullName), fullName);
    if (!go) return nullptr;
    T* component = go->GetComponent<T>();
    if (!component) {
      ReportFailure(fullName);
      engine::Object::DestroyImmediate(go);
    }
    return component;
  }

  // Names of the templates found so far; kept for the whole run.
  static const std::unordered_set<std::string>& resourceCache();
  // Test isolation: the cache otherwise outlives every App of the process.
  static void ResetCacheForTesting();

 private:
  static engine::Object* CreateObject(const std::string& name, const std::string& fullTypeName);
  static void ReportFailure(const std::string& fullTypeName);
};

}  // namespace scene
