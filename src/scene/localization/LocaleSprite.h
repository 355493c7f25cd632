#pragma once
#include "engine/render/SpriteRenderer.h"

namespace scene {

// The older table's sprite: a plain sprite under its own name.
class LocaleSprite : public engine::SpriteRenderer {};

}  // namespace scene
