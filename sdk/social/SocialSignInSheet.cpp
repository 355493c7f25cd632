#include "sdk/social/SocialSignInSheet.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"

namespace sdk::social {

SocialSignInSheet* SocialSignInSheet::Open(const std::vector<TestAccount>& accounts, Done done) {
  engine::Object* root = engine::Object::Create(kObjectName);
  engine::Object::DontDestroyOnLoad(root);
  auto addLine = [&](const std::string& text, float y, float size) {
    engine::Object* line = engine::Object::Create("Row", root);
    line->transform().SetLocalPosition({0, y, -5});
    auto* mesh = line->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->size = size;
  };
  addLine("Sign in", 3, 0.6f);
  float y = 2;
  const size_t shown = std::min<size_t>(accounts.size(), 9);
  for (size_t i = 0; i < shown; ++i, y -= 0.7f) addLine(std::to_string(i + 1) + "  " + accounts[i].name, y, 0.45f);
  addLine("Cancel (back)", y - 0.3f, 0.4f);
  auto* sheet = root->AddComponent<SocialSignInSheet>();
  sheet->accounts_.assign(accounts.begin(), accounts.begin() + static_cast<std::ptrdiff_t>(shown));
  sheet->done_ = std::move(done);
  return sheet;
}

bool SocialSignInSheet::IsOpen() { return engine::Object::Find(kObjectName) != nullptr; }

void SocialSignInSheet::Update() {
  if (!done_) return;
  if (engine::Input::GetKeyUp(engine::Key::Escape)) return Finish(std::nullopt);
  for (size_t i = 0; i < accounts_.size(); ++i) {
    const auto key = static_cast<engine::Key>(static_cast<int>(engine::Key::Alpha1) + static_cast<int>(i));
    if (engine::Input::GetKeyUp(key)) return Finish(accounts_[i].id);
  }
}

void SocialSignInSheet::Finish(const std::optional<std::string>& accountId) {
  Done done = std::move(done_);
  done_ = nullptr;
  engine::Object::Destroy(gameObject());
  if (done) done(accountId);
}

}  // namespace sdk::social
