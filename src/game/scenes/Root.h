#pragma once
// The game's way to its data tree: Root::Data(), Root::SetPostfix("MASTER"), Root::Reload().
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/Root.h"

namespace game {

class Root : public foundation::DataContainer<::Data::Root> {
 public:
  Root() = default;
};

}  // namespace game
