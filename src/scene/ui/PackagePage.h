#pragma once
// A page of level buttons laid out in a grid, row 0 at the top, column 0 at the left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace scene {

class UIScrollPage;

class PackagePage : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> levels;
  int packageWidth = 0;
  int packageHeight = 0;

  // levels[index], or nullptr past the end.
  engine::Object* operator[](int index) const;
  // Takes the grid's size from the pager, makes the buttons that are missing and places
  // every button of the grid.
  void Reset(UIScrollPage* scrollPage);
};

}  // namespace scene
