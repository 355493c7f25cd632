#include "src/game/popups/CommonLogs.h"

#include "engine/core/App.h"

namespace game {
namespace {

struct Bound final : engine::AppService {
  explicit Bound(engine::App&) {}
  std::shared_ptr<ItemFlowLogger> itemFlow;
  std::function<std::unique_ptr<LevelResultLogger>()> levelResult;
};

Bound* S() {
  auto* app = engine::App::TryCurrent();
  return app ? &app->Service<Bound>() : nullptr;
}

}  // namespace

void CommonLogs::BindItemFlow(std::shared_ptr<ItemFlowLogger> logger) { S()->itemFlow = std::move(logger); }
void CommonLogs::BindLevelResult(std::function<std::unique_ptr<LevelResultLogger>()> factory) {
  S()->levelResult = std::move(factory);
}
void CommonLogs::Unbind() {
  if (Bound* s = S()) {
    s->itemFlow.reset();
    s->levelResult = nullptr;
  }
}
ItemFlowLogger* CommonLogs::itemFlow() {
  Bound* s = S();
  return s ? s->itemFlow.get() : nullptr;
}
std::unique_ptr<LevelResultLogger> CommonLogs::NewLevelResult() {
  Bound* s = S();
  return s && s->levelResult ? s->levelResult() : nullptr;
}

}  // namespace game
