#include "engine/resources/Templates.h"

#include <map>
#include <mutex>

#include "engine/core/Console.h"

namespace engine {
namespace {
std::map<std::string, Templates::Builder>& Registry() {
  static std::map<std::string, Templates::Builder> registry;
  return registry;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
void Templates::Unregister(const std::string& name) { Registry().erase(name); }
bool Templates::Exists(const std::string& name) { return Registry().count(name) != 0; }

Object* Templates::Instantiate(const std::string& name, Object* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end() || !it->second) {
    Console::LogError("Templates.Instantiate: no template named " + name);
    return nullptr;
  }
  Builder builder = it->second;  // a builder may register others while it runs
  return builder(parent);
}

}  // namespace engine
