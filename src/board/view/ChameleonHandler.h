#pragma once
// The chameleon's picture over its jewel; the template is the whole widget.
#include "engine/core/Component.h"
#include "src/scene/IWidget.h"

namespace board {

class ChameleonHandler : public engine::Component, public scene::IWidget {
 public:
  void SetData() {}
  void DoDataExchange() override {}
};

}  // namespace board
