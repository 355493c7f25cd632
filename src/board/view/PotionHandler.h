#pragma once
// The shine over a potion block; the template is the whole widget.
#include "engine/core/Component.h"
#include "src/scene/IWidget.h"

namespace board {

class PotionHandler : public engine::Component, public scene::IWidget {
 public:
  void SetData() {}
  void DoDataExchange() override {}
};

}  // namespace board
