#include "src/scene/ui/PackagePage.h"

#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "src/scene/ui/UIScrollPage.h"

namespace scene {

engine::Object* PackagePage::operator[](int index) const {
  if (levels.empty() || index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
  return levels[static_cast<size_t>(index)].get();
}

void PackagePage::Reset(UIScrollPage* scrollPage) {
  if (!scrollPage) return;
  packageWidth = scrollPage->packageWidth;
  packageHeight = scrollPage->packageHeight;
  const int wanted = packageWidth * packageHeight;
  while (static_cast<int>(levels.size()) < wanted) {
    engine::Object* level = engine::Templates::Instantiate(scrollPage->levelTemplate, gameObject());
    if (!level) break;  // logged by the templates
    levels.emplace_back(level);
  }
  const engine::Vec2 size = scrollPage->levelSize, margin = scrollPage->packageMargin, offset = scrollPage->packageOffset;
  const float w = static_cast<float>(packageWidth), h = static_cast<float>(packageHeight);
  for (int r = 0; r < packageHeight; ++r)
    for (int c = 0; c < packageWidth; ++c) {
      engine::Object* level = (*this)[c + r * packageWidth];
      if (!level) continue;
      float x = offset.x + size.x / 2 + (size.x + margin.x) * static_cast<float>(c) -
                (size.x * w + margin.x * (w - 1)) / 2;
      float y = offset.y + (size.y * h + margin.y * (h - 1)) / 2 - (size.y + margin.y) * static_cast<float>(r) -
                size.y / 2;
      level->transform().SetLocalPosition({x, y, -1});
    }
}

}  // namespace scene
