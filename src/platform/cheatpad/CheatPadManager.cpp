#include "src/platform/cheatpad/CheatPadManager.h"

#include "engine/core/App.h"

namespace platform {
namespace {

struct Installed final : engine::AppService {
  explicit Installed(engine::App&) {}
  std::shared_ptr<ICheatPad> pad;
};

}  // namespace

ICheatPad* CheatPadManager::cheatPad() {
  auto* app = engine::App::TryCurrent();
  auto* installed = app ? app->FindService<Installed>() : nullptr;
  return installed ? installed->pad.get() : nullptr;
}

void CheatPadManager::SetCheatPad(std::shared_ptr<ICheatPad> pad) {
  engine::App::Current().Service<Installed>().pad = std::move(pad);
}

void CheatPadManager::AddCheatPadView(ICheatPadViewCreator* creator, const std::string& removeKey, bool isOn) {
  if (auto* pad = cheatPad()) pad->AddCheatPadView(creator, removeKey, isOn);
}

void CheatPadManager::RemoveCheatPadView(const std::string& removeKey) {
  if (auto* pad = cheatPad()) pad->RemoveCheatPadView(removeKey);
}

void CheatPadManager::CloseCheatPad() {
  if (auto* pad = cheatPad()) pad->CloseCheatPad();
}

}  // namespace platform
