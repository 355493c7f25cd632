#pragma once
// The shop, offer and reward popups join the engine scene "Play" through its popup
// builders: Register once before the scene is built (the program's start, a test's).
namespace engine {
class Object;
}

namespace game::shop {

class ShopPopups {
 public:
  // Adds the builder once per process; later calls change nothing.
  static void Register();
  // Takes the builder out again (a test that registered it, so the next starts without the shop).
  static void Unregister();
  // Every popup of this module under `popups`.
  static void BuildAll(engine::Object* popups);
};

}  // namespace game::shop
