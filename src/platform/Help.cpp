#include "src/platform/Help.h"

#include "engine/core/App.h"

namespace platform {
namespace {

struct Hooks final : engine::AppService {
  explicit Hooks(engine::App&) {}
  Help::ShowHook onShowHelp;
  Help::ShowHook onShowContact;
  Help::MetaDataHook onSetCustomMetaData;
};

Hooks* Find() {
  auto* app = engine::App::TryCurrent();
  return app ? app->FindService<Hooks>() : nullptr;
}

Hooks& Get() { return engine::App::Current().Service<Hooks>(); }

}  // namespace

void Help::ShowHelp() {
  if (Hooks* h = Find(); h && h->onShowHelp) h->onShowHelp();
}

void Help::ShowContact() {
  if (Hooks* h = Find(); h && h->onShowContact) h->onShowContact();
}

void Help::SetCustomMetaData(const std::string& metaKey, const std::string& metaValue) {
  if (Hooks* h = Find(); h && h->onSetCustomMetaData) h->onSetCustomMetaData(metaKey, metaValue);
}

void Help::BindOnShowHelp(ShowHook hook) { Get().onShowHelp = std::move(hook); }
void Help::BindOnShowContact(ShowHook hook) { Get().onShowContact = std::move(hook); }
void Help::BindOnSetCustomMetaData(MetaDataHook hook) { Get().onSetCustomMetaData = std::move(hook); }

}  // namespace platform
