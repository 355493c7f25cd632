#pragma once
// The two pieces every stand-in's window view is drawn from: a flat coloured quad and a
// line of text, each a child object at a local position.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Object;
class TextMesh;
}  // namespace engine

namespace sdk::view {

engine::Object* Quad(engine::Object* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size, engine::Color color);
engine::TextMesh* Text(engine::Object* parent, const std::string& text, engine::Vec3 at, float size, bool bold,
                       engine::Color color);

// A view of its own, far from the game's world: a root kept across scene loads at `farX`
// and a camera in front of it, drawn over the game's cameras (by `depth`), that sees only it.
struct Overlay {
  engine::Object* root;
  engine::Camera* camera;
};
Overlay MakeOverlay(const std::string& name, float farX, float depth);
// A quad over the whole view that takes every tap missing what lies in front of it.
engine::Object* Curtain(engine::Object* root, const std::string& name, engine::Color color);

}  // namespace sdk::view
