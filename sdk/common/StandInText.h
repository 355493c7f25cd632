#pragma once
// The words the stand-ins show a player (ad cards, the banner strip), in the player's
// language. The stand-ins stay below the game: the game binds a lookup into its string
// table and a styler that gives a text its language's font at start-up. Unbound, or for a
// key the lookup does not know, a text is the English one the stand-in passes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TextMesh;
}

namespace sdk {

class StandInText {
 public:
  using Lookup = std::function<std::optional<std::string>(const std::string& key)>;
  using Styler = std::function<void(engine::TextMesh*)>;

  static void Bind(Lookup lookup, Styler styler);
  static void Unbind();
  // The text of `key`, with "{0}", "{1}"... filled from `args`; `english` when unknown.
  static std::string Get(const std::string& key, const std::string& english, const std::vector<std::string>& args = {});
  // Gives `text` the font of the player's language; nothing when unbound.
  static void Style(engine::TextMesh* text);
};

}  // namespace sdk
