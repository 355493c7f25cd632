#include "src/foundation/ext/TLTool.h"

#include "engine/core/App.h"

namespace SvcModule::Core {

std::pair<float, float> TLTool::GetScreenPixelSize() {
  auto* app = engine::App::TryCurrent();
  if (!app) return {0.0f, 0.0f};
  return {static_cast<float>(app->screenWidth()), static_cast<float>(app->screenHeight())};
}

}  // namespace SvcModule::Core
