#pragma once
// The drawing order of a text mesh (higher draws later).
#include "engine/render/TextMesh.h"

namespace SvcModule::Utility {

class TextLabelExtension {
 public:
  // No renderer: logged, nothing changes.
  static void SetSortingOrder(engine::TextMesh* textMesh, int order);
  // No renderer: logged, 0. `order` is not used.
  static int GetSortingOrder(const engine::TextMesh* textMesh, int order = 0);
};

}  // namespace SvcModule::Utility
