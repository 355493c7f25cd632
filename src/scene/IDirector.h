#pragma once
// Marks the game's director component.
#include "src/scene/IHandlerBase.h"

namespace scene {

class IDirector : public IHandlerBase {};

}  // namespace scene
