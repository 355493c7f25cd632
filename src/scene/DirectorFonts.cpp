#include "src/scene/DirectorFonts.h"

#include "engine/core/App.h"

namespace scene {

namespace {
struct Bound final : engine::AppService {
  explicit Bound(engine::App&) {}
  DirectorFonts::Source source;
};
}  // namespace

void DirectorFonts::Bind(Source source) {
  if (engine::App* app = engine::App::TryCurrent()) app->Service<Bound>().source = std::move(source);
}

const DirectorFonts* DirectorFonts::Current() {
  engine::App* app = engine::App::TryCurrent();
  if (!app) return nullptr;
  const auto& source = app->Service<Bound>().source;
  return source ? source() : nullptr;
}

}  // namespace scene
