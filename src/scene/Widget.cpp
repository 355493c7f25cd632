#include "src/scene/Widget.h"

#include "engine/resources/Templates.h"
#include "src/foundation/core/Debugger.h"

namespace scene {

namespace {
std::unordered_set<std::string>& Cache() {
  static std::unordered_set<std::string> cache;
  return cache;
}
using SvcPlatform::Diagnostics::Debugger;
}  // namespace

const std::unordered_set<std::string>& Widget::resourceCache() { return Cache(); }
void Widget::ResetCacheForTesting() { Cache().clear(); }

std::string Widget::TemplateName(const std::string& fullTypeName) {
  std::string name = fullTypeName;
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) name = name.substr(dot + 1);
  static const std::string word = "Handler";
  for (size_t at = name.find(word); at != std::string::npos; at = name.find(word)) name.erase(at, word.size());
  return name;
}

engine::Object* Widget::CreateObject(const std::string& name, const std::string& fullTypeName) {
  const std::string resource = "widgets/" + name;
  if (!Cache().count(name)) {
    // Nothing is kept for a missing template, so a later call looks again.
    if (!engine::Templates::Exists(resource)) {
      Debugger::LogError("Widget.Create : template " + resource + " not found");
      return nullptr;
    }
    Cache().insert(name);
  }
  engine::Object* go = engine::Templates::Instantiate(resource);
  if (!go) {
    ReportFailure(fullTypeName);
    return nullptr;
  }
  go->transform().SetPosition({0, 0, 0});
  go->transform().SetEulerAngles({0, 0, 0});
  return go;
}

void Widget::ReportFailure(const std::string& fullTypeName) { Debugger::LogError("Widget.Create Fail : " + fullTypeName); }

}  // namespace scene
