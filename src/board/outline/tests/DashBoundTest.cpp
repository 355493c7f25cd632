// The frame component: builds from the board's cell size, replaces its outline, gives
// its pieces back to the pool for the next level, and scrolls its dashes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/LoadPhases.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Templates.h"
#include "src/board/outline/DashBound.h"
#include "src/board/outline/JewelToolMesh.h"
#include "src/board/outline/tests/OutlineFixture.h"

namespace board::test {
namespace {

// Instantiates a frame from its template in a headless App and drives it through its calls,
// reading results back from the mesh renderer, the pool's in-use lists and the engine clock. The
// base fixture's constructor runs first, so the pool is reset, the templates are registered and
// both cell sizes are 1 by the time the frame is made. Pieces that RemoveMeshMasks gives back are
// counted only after a further frame has run, so the order of builds, removals and RunFrames calls
// matters throughout.
class DashBoundTest : public OutlineFixture {
 protected:
  DashBoundTest() {
    frame = engine::Templates::Instantiate(OutlineTemplates::kFrameTemplate)->GetComponent<DashBound>();
  }
  static size_t InUse(const char* item) { return TLPool::GetUsingItems(item).size(); }

  DashBound* frame;
};

TEST_F(DashBoundTest, TheFrameTemplateDrawsWithTheDashedLineTexture) {
  ASSERT_NE(frame, nullptr);
  engine::MeshRenderer* r = frame->meshRenderer();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r, frame->gameObject()->GetComponent<engine::MeshRenderer>());
  EXPECT_TRUE(engine::SpriteLibrary::Current().Find(r->collection, r->texture));
  // The mesh stays unset until the first build; a build without cells, by contrast, sets one that
  // is empty.
  EXPECT_FALSE(frame->mesh);
}

TEST_F(DashBoundTest, StartUpRegistersTheTemplatesBeforeTheFirstScene) {
  const char* names[] = {OutlineTemplates::kFrameTemplate, "pool/BoardMesh", "pool/BoardMeshMask"};
  // The fixture has already registered these names, so without removing them the final check would
  // pass even if the start-up hook did nothing.
  for (const char* name : names) engine::Templates::Unregister(name);
  const int id = OutlineTemplates::RegisterStartup();
  engine::LoadPhases::Run(engine::LoadPhase::BeforeSceneLoad);
  // Takes the hook out again so that it does not outlast this test.
  engine::LoadPhases::Unregister(id);
  for (const char* name : names) EXPECT_TRUE(engine::Templates::Exists(name)) << name;
}

TEST_F(DashBoundTest, SizesComeFromTheBoardsCellSize) {
  // The frame was created while both sizes were 1, so these values show only if the build reads
  // them afresh. They differ so that a swapped axis fails.
  Coordinate::sizeX = 0.8f;
  Coordinate::sizeY = 0.9f;
  frame->SetBlockPositions(FullBoard(), true);
  EXPECT_EQ(frame->blockScale, (engine::Vec2{0.8f, 0.9f}));
  ASSERT_TRUE(frame->mesh);
  const auto& v = frame->meshRenderer()->vertices;
  ASSERT_EQ(v.size(), frame->mesh->vertices.size());
  // Line width 15 and radius 7 hundredths of the cell width; the lower-left corner of the
  // frame stands 0.06 and 0.08 of a cell outside cell (0, 0).
  EXPECT_NEAR(engine::Vec3::Distance(v[0], v[1]), 0.15f * 0.8f, 1e-4f);
  // The midpoint of a vertex pair lies on the line's centre. Here x is -0.56 * 0.8 = -0.448 and y
  // is -0.522 + 0.056 = -0.466: the margin scales with the cell height, the corner radius with the
  // width.
  engine::Vec3 start = (v[0] + v[1]) * 0.5f;
  EXPECT_NEAR(start.x, -0.56f * 0.8f, 1e-4f);
  EXPECT_NEAR(start.y, -0.58f * 0.9f + 0.07f * 0.8f, 1e-4f);
  EXPECT_EQ(frame->meshRenderer()->uv.size(), v.size());
  EXPECT_EQ(frame->meshRenderer()->triangles, frame->mesh->triangles);
}

TEST_F(DashBoundTest, ABuildReplacesTheOutlineAndRemovedPiecesComeBackForTheNextLevel) {
  auto holed = FullBoard();
  holed.erase(std::find(holed.begin(), holed.end(), Point{4, 4}));
  frame->SetBlockPositions(holed, true);
  const size_t holedVertices = frame->meshRenderer()->vertices.size();
  ASSERT_EQ(InUse(JewelToolMesh::kFillItem), 1u);
  ASSERT_EQ(InUse(JewelToolMesh::kMaskItem), 1u);
  // Kept as a pointer so the last build can be shown to reuse this very object, not merely one of
  // the same name.
  engine::Object* fill = Pieces(frame->gameObject(), JewelToolMesh::kFillItem).at(0)->gameObject();

  // What the controller does at the next level start.
  engine::Object* parking = engine::Object::Create("parking");
  frame->boundPool = parking;
  frame->RemoveMeshMasks();
  EXPECT_EQ(frame->transform().childCount(), 0);
  // The fill and the mask, moved here from the frame.
  EXPECT_EQ(parking->transform().childCount(), 2);
  EXPECT_FALSE(fill->activeSelf());
  frame->SetBlockPositions(FullBoard(), true);
  // The full board gives 94 vertices and the holed one 124, so an outline added to the old one
  // instead of replacing it would fail.
  EXPECT_LT(frame->meshRenderer()->vertices.size(), holedVertices);
  EXPECT_TRUE(Pieces(frame->gameObject(), JewelToolMesh::kMaskItem).empty());

  // Given-back pieces are handed out again from the next frame on, not made anew.
  t.RunFrames(1);
  EXPECT_EQ(InUse(JewelToolMesh::kMaskItem), 0u);
  frame->RemoveMeshMasks();
  t.RunFrames(1);
  EXPECT_EQ(InUse(JewelToolMesh::kFillItem), 0u);
  frame->SetBlockPositions(holed, true);
  EXPECT_EQ(Pieces(frame->gameObject(), JewelToolMesh::kFillItem).at(0)->gameObject(), fill);
  EXPECT_TRUE(fill->activeSelf());
  // Counts every pool item in use: one fill and one mask, with nothing left over from the earlier
  // builds.
  EXPECT_EQ(TLPool::GetUsingItems().size(), 2u);
}

// boundPool is left unset here, and one child did not come from the pool. Both kinds of child must
// leave the frame; the foreign one is logged and stays active, unlike a returned piece.
TEST_F(DashBoundTest, WithoutAParkingPlacePiecesLeaveTheFrameAllTheSame) {
  frame->SetBlockPositions(FullBoard(), true);
  engine::Object* stranger = engine::Object::Create("not a piece", frame->gameObject());
  frame->RemoveMeshMasks();
  EXPECT_EQ(frame->transform().childCount(), 0);
  EXPECT_TRUE(t.log().Contains("not_a_piece_is_not_'TLRecycler'_item"));
  EXPECT_TRUE(stranger->activeSelf());
  t.RunFrames(1);
  EXPECT_EQ(InUse(JewelToolMesh::kFillItem), 0u);
}

TEST_F(DashBoundTest, ARectangleIsFramedWithARadiusFromItsWidth) {
  frame->SetRect({0, 0, 2, 1});
  ASSERT_TRUE(frame->mesh);
  EXPECT_EQ(frame->transform().childCount(), 0);
  const auto& v = frame->meshRenderer()->vertices;
  // 2 wide: radius 0.14, starting from (0, 0) toward the last corner (2, 0).
  engine::Vec3 start = (v[0] + v[1]) * 0.5f;
  EXPECT_NEAR(start.x, 0.14f, 1e-4f);
  EXPECT_NEAR(start.y, 0, 1e-4f);
  // The line width does not follow the rectangle: scaled by its width of 2 it would be 0.3.
  EXPECT_NEAR(engine::Vec3::Distance(v[0], v[1]), 0.15f, 1e-4f);
}

TEST_F(DashBoundTest, NoCellsLeaveAnEmptyOutline) {
  // A full outline is built first, so the empty lists below show that old geometry is cleared.
  frame->SetBlockPositions(FullBoard(), true);
  frame->RemoveMeshMasks();
  frame->SetBlockPositions({}, true);
  ASSERT_TRUE(frame->mesh);
  EXPECT_TRUE(frame->meshRenderer()->vertices.empty());
  EXPECT_TRUE(frame->meshRenderer()->triangles.empty());
}

TEST_F(DashBoundTest, TheDashesScrollOneTextureLengthASecond) {
  frame->SetBlockPositions(FullBoard(), true);
  engine::MeshRenderer* r = frame->meshRenderer();
  t.RunFor(0.5);
  EXPECT_EQ(r->textureOffset.x, 0) << "still until started";
  frame->AnimateTex();
  for (double until : {0.75, 1.3, 2.1}) {
    // The targets are absolute clock times, so each pass runs only the remainder, such as 0.25 s
    // from 0.5 to 0.75.
    t.RunFor(until - engine::Time::time());
    const double time = engine::Time::time();
    SCOPED_TRACE(::testing::Message() << "at " << time << " s");
    // The offset follows the engine clock, not the time since AnimateTex: at 0.75 s it is -0.75
    // although scrolling began at 0.5 s, and at 1.3 s it has wrapped to -0.3.
    EXPECT_NEAR(r->textureOffset.x, -std::fmod(time, 1.0), 1e-5);
    EXPECT_EQ(r->textureOffset.y, 0);
  }
  // The scroll ends with its frame.
  engine::Object::Destroy(frame->gameObject());
  // Nothing is compared here; the check is that these frames run through once the scroll's target
  // is gone.
  t.RunFrames(2);
}

}  // namespace
}  // namespace board::test
