#include "src/foundation/core/SimpleJsonConverter.h"

#include <mutex>
#include <stdexcept>

#include "engine/app/LoadPhases.h"
#include "src/foundation/core/CompactJsonSerializer.h"
#include "src/foundation/core/TabbedJsonSerializer.h"

namespace foundation {
namespace {

std::mutex g_mutex;
std::shared_ptr<ISimpleJsonSerializer> g_serializer;

}  // namespace

std::vector<SimpleJsonConverter::Factory>& SimpleJsonConverter::Registrations() {
  static std::vector<Factory> list{
      [] { return std::make_shared<TabbedJsonSerializer>(); },
      [] { return std::make_shared<CompactJsonSerializer>(); },
  };
  return list;
}

std::shared_ptr<ISimpleJsonSerializer> SimpleJsonConverter::Serializer() {
  std::lock_guard lock(g_mutex);
  if (g_serializer) return g_serializer;
  for (auto& make : Registrations()) {
    if (!make) continue;
    if (auto made = make()) {
      g_serializer = std::move(made);
      return g_serializer;
    }
  }
  throw std::runtime_error("Serializer Not Initialized");
}

std::vector<int> SimpleJsonConverter::RegisterStartup() {
  return {engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { TabbedJsonSerializer::Initialize(); }),
          engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { CompactJsonSerializer::Initialize(); })};
}

void SimpleJsonConverter::SetSerializer(std::shared_ptr<ISimpleJsonSerializer> serializer) {
  std::lock_guard lock(g_mutex);
  g_serializer = std::move(serializer);
}

}  // namespace foundation
