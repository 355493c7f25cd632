/*
 * Registers builders for the frame and its two kinds of pooled piece, each called with the parent
 * for the new object. A piece starts with only a colour, and BoardMeshHandler gives it a polygon
 * later, while the frame starts with its dash texture. RegisterStartup does not build or register
 * templates itself; it puts Register on the list of work for the load phase.
 */
#include "src/board/outline/OutlineTemplates.h"

#include <string>

#include "engine/app/LoadPhases.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Templates.h"
#include "src/board/outline/BoardMeshHandler.h"
#include "src/board/outline/DashBound.h"
#include "src/board/outline/JewelToolMesh.h"

namespace board {
namespace {

using engine::Object;

// A deep, see-through violet: the board's backing reads as a tray under the lighter cells.
constexpr engine::Color kBackingColor{0.17f, 0.11f, 0.33f, 0.62f};

Object* BuildPiece(Object* parent, const std::string& name, engine::Color color) {
  Object* root = Object::Create(name, parent);
  auto* renderer = root->AddComponent<engine::MeshRenderer>();
  renderer->SetColor(color);
  // SetMesh draws through `filter` and only logs an error without it, so it has to be set here.
  root->AddComponent<BoardMeshHandler>()->filter = renderer;
  return root;
}

Object* BuildFrame(Object* parent) {
  Object* root = Object::Create("DashBound", parent);
  // Added before DashBound so that Awake finds this renderer and adds none of its own.
  auto* renderer = root->AddComponent<engine::MeshRenderer>();
  renderer->collection = DashBound::kCollection;
  renderer->texture = DashBound::kDashSprite;
  root->AddComponent<DashBound>();
  return root;
}

}  // namespace

void OutlineTemplates::Register() {
  engine::Templates::Register(std::string("pool/") + JewelToolMesh::kFillItem,
                              [](Object* parent) { return BuildPiece(parent, JewelToolMesh::kFillItem, kBackingColor); });
  // Until SetMesh gives it the backdrop's colour, a mask is black.
  engine::Templates::Register(std::string("pool/") + JewelToolMesh::kMaskItem, [](Object* parent) {
    return BuildPiece(parent, JewelToolMesh::kMaskItem, engine::Color::black());
  });
  engine::Templates::Register(kFrameTemplate, BuildFrame);
}

int OutlineTemplates::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { Register(); });
}

}  // namespace board
