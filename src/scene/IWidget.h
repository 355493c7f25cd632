#pragma once
// Marks the view components that the widget factory makes from templates.
#include "src/scene/IHandlerBase.h"

namespace scene {

class IWidget : public IHandlerBase {};

}  // namespace scene
