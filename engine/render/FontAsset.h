#pragma once
// A font by the name the game's assets give it ("en", "other"), mapped to a font family
// the back end knows ("Sans", "Sans CJK"). Text meshes hold the asset they were given;
// the asset caches hand them out by name.
//
// JSON form: { "name": "other", "font": "Sans CJK" }
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct FontAsset {
  std::string name;
  std::string font;  // the back end's family name

  // nullptr with `error` set unless the entry is an object with text "name" and "font".
  static std::shared_ptr<FontAsset> FromJson(const nlohmann::json& entry, std::string& error);
};

}  // namespace engine
