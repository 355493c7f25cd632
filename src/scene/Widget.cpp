#include "src/scene/Widget.h"

#include "engine/resources/Templates.h"
#include "src/foundation/core/Debugger.h"

namespace scene {

namespace {
std::unordered_set<std::string>& Cache() {
  static std::unordered_set<std::string> cache;
  return cache;
}
}  // namespace

const std::unordered_set<std::string>& Widget::resourceCache() { return Cache(); }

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
  (void)fullTypeName;
  return engine::Templates::Instantiate(resource);
}

void Widget::ReportFailure(const std::string& fullTypeName) {
  SvcPlatform::Diagnostics::Debugger::LogError("Widget.Create Fail : " + fullTypeName);
}

}  // namespace scene
