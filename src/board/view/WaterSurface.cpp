/*
 * Gives the water object a surface sprite and one tint sprite per board cell, then keeps both in
 * step with its height. Attach makes the tints in the same order in which Fit walks them, so a
 * tint's index alone tells its cell. Fit runs once from Attach and then on LateUpdate, while
 * OnDisable hides the tints, which are not children of the water.
 */
#include "src/board/view/WaterSurface.h"

#include "engine/core/Object.h"
#include "src/board/core/Coordinate.h"

namespace board {

WaterSurface* WaterSurface::Attach(engine::Object* water, const std::string& collection, IsCell isCell) {
  if (!water) return nullptr;
  auto* view = water->AddComponent<WaterSurface>();
  view->isCell = std::move(isCell);
  auto* line = water->GetComponent<engine::SpriteRenderer>();
  if (!line) line = water->AddComponent<engine::SpriteRenderer>();
  line->SetSprite(collection, "water_surface");
  view->surface = line;
  // The tints stay where their cells are while the surface moves, so they hang beside the
  // water object rather than under it.
  engine::Transform* board = water->transform().parent();
  engine::Object* root = engine::Object::Create("waterTint", board ? board->gameObject() : nullptr);
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y) {
      engine::Object* cell = engine::Object::Create("tint" + std::to_string(x) + "_" + std::to_string(y), root);
      auto* fill = cell->AddComponent<engine::SpriteRenderer>();
      fill->SetSprite(collection, "water_tint");
      cell->SetActive(false);
      // Stored with y running fastest, so cell (x, y) is tint x * height + y, the index Fit counts
      // up to.
      view->tints.emplace_back(fill);
    }
  view->Fit();
  return view;
}

void WaterSurface::OnDisable() {
  for (const auto& tint : tints)
    if (engine::SpriteRenderer* fill = tint.get()) fill->gameObject()->SetActive(false);
}

void WaterSurface::Fit() {
  if (engine::SpriteRenderer* line = surface.get())
    line->size = {static_cast<float>(Coordinate::width) * Coordinate::sizeX, kSurfaceHeight};
  const bool shown = gameObject()->activeInHierarchy();
  const float level = transform().localPosition().y;
  size_t i = 0;
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y, ++i) {
      engine::SpriteRenderer* fill = i < tints.size() ? tints[i].get() : nullptr;
      if (!fill) continue;
      engine::Vec3 at = Coordinate::PuzzleToWorld(x, y);
      // Strictly below: a cell whose middle is level with the surface stays clear, and without an
      // isCell callback nothing is tinted.
      const bool under = shown && at.y < level && isCell && isCell(x, y);
      // Switched only on a change, as this runs each frame.
      if (fill->gameObject()->activeSelf() != under) fill->gameObject()->SetActive(under);
      if (!under) continue;
      at.z = kTintZ;
      fill->transform().SetLocalPosition(at);
      fill->size = {Coordinate::sizeX, Coordinate::sizeY};
    }
}

}  // namespace board
