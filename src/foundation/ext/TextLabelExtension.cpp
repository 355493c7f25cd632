#include "src/foundation/ext/TextLabelExtension.h"

#include "engine/core/Console.h"

namespace SvcModule::Utility {

namespace {
constexpr const char* kNoRenderer = "TextLabelExtension : can not find the MeshRenderer of the text mesh";
}

void TextLabelExtension::SetSortingOrder(engine::TextMesh* textMesh, int order) {
  if (!textMesh) {
    engine::Console::LogError(kNoRenderer);
    return;
  }
  textMesh->sortingOrder = order;
}

int TextLabelExtension::GetSortingOrder(const engine::TextMesh* textMesh, int) {
  if (!textMesh) {
    engine::Console::LogError(kNoRenderer);
    return 0;
  }
  return textMesh->sortingOrder;
}

}  // namespace SvcModule::Utility
