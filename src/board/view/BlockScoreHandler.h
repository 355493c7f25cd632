#pragma once
// The floating score label over a cleared group: pops in, then rises and fades. The label
// stays in the scene afterwards.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "src/scene/IWidget.h"

namespace board {

class BlockScoreHandler : public engine::Component, public scene::IWidget {
 public:
  engine::Ref<engine::TextMesh> text;

  void SetData(const std::string& message);
  void DoDataExchange() override;
};

}  // namespace board
