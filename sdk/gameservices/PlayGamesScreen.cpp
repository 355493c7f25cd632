#include "sdk/gameservices/PlayGamesScreen.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "sdk/gameservices/PlayGames.h"

namespace sdk::gameservices {

PlayGamesScreen* PlayGamesScreen::Open(const std::string& title, const std::vector<std::string>& rows) {
  if (engine::Object* old = engine::Object::Find(PlayGames::kScreenObject)) engine::Object::DestroyImmediate(old);
  engine::Object* root = engine::Object::Create(PlayGames::kScreenObject);
  engine::Object::DontDestroyOnLoad(root);
  auto addLine = [&](const std::string& text, float y, float size) {
    engine::Object* line = engine::Object::Create("Row", root);
    line->transform().SetLocalPosition({0, y, -5});
    auto* mesh = line->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->size = size;
  };
  addLine(title, 4, 0.6f);
  float y = 3;
  for (const auto& row : rows) {
    addLine(row, y, 0.4f);
    y -= 0.6f;
  }
  if (rows.empty()) addLine("-", y, 0.4f);
  return root->AddComponent<PlayGamesScreen>();
}

bool PlayGamesScreen::IsOpen() { return engine::Object::Find(PlayGames::kScreenObject) != nullptr; }

void PlayGamesScreen::Update() {
  if (engine::Input::GetKeyUp(engine::Key::Escape)) engine::Object::Destroy(gameObject());
}

}  // namespace sdk::gameservices
