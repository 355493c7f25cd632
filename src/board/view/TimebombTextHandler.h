#pragma once
// The move counter on a time bomb; red from 5 moves left.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "src/scene/IWidget.h"

namespace board {

class TimebombTextHandler : public engine::Component, public scene::IWidget {
 public:
  engine::Ref<engine::TextMesh> text;

  void SetData(int32_t count);
  void DoDataExchange() override {}
};

}  // namespace board
