#pragma once
// The two pieces every stand-in's window view is drawn from: a flat coloured quad and a
// line of text, each a child object at a local position.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Object;
class TextMesh;
}  // namespace engine

namespace sdk::view {

engine::Object* Quad(engine::Object* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size, engine::Color color);
engine::TextMesh* Text(engine::Object* parent, const std::string& text, engine::Vec3 at, float size, bool bold,
                       engine::Color color);

}  // namespace sdk::view
