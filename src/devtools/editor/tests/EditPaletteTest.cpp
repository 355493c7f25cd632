// The palette: what each selection puts in the preview records the painter paints with.
#include <set>
#include <vector>

#include "src/devtools/editor/tests/EditorFixture.h"

namespace devtools::test {
namespace {

using board::BlockBlocker;
using board::BlockColor;
using board::BlockItem;
using board::BlockType;
using P = PaletteOp;

class EditPaletteTest : public EditorTest {};

TEST_F(EditPaletteTest, SelectionsSetThePreviewRecordAndTheTool) {
  struct Case {
    const char* name;
    std::vector<PaletteOp> ops;
    bool lastSelects;           // whether the last operation selected anything
    EditType tool;
    Data::BlockInfo block;      // the block preview's record afterwards
    int32_t layer = 0;
    int32_t direction = 0;
  };
  const Data::BlockInfo fresh;
  const std::vector<Case> cases = {
      {"right after entry the tool paints DOWN directions", {}, true, EditType::DIRECTION, fresh},
      {"blue, then a pop item of that colour", {P::OnClickBlockBlue, P::OnClickItemPop}, true, EditType::BLOCK,
       Block(BlockType::ITEM, I(BlockItem::POP), 0, I(BlockColor::BLUE))},
      {"blue, then a column rocket of colour 0", {P::OnClickBlockBlue, P::OnClickItemCol}, true, EditType::BLOCK,
       Block(BlockType::ITEM, I(BlockItem::COL))},
      {"red carried into a time bomb, with its counter",
       {P::OnClickBlockRed, P::OnClickBlockerTimebombPlus, P::OnClickBlockerTimebombPlus, P::OnClickBlockRed,
        P::OnClickBlockerTimebomb},
       true, EditType::BLOCK, Blocker(BlockBlocker::TIMEBOMB, 2, I(BlockColor::RED))},
      {"a crystal has life 9 whatever the counters say",
       {P::OnClickBlockerStoneslabPlus, P::OnClickHarpPlus, P::OnClickBlockerButterflyPlus, P::OnClickCrystal}, true,
       EditType::BLOCK, Blocker(BlockBlocker::CRYSTAL, 9)},
      {"a quartz has life 1 whatever the counters say",
       {P::OnClickBlockerCobraPlus, P::OnClickBlockerCobraPlus, P::OnClickQuartz}, true, EditType::BLOCK,
       Blocker(BlockBlocker::QUARTZ, 1)},
      {"plus repeats the kind's selection with the new life", {P::OnClickBlockYellow, P::OnClickBlockerStoneslabPlus},
       true, EditType::BLOCK, Blocker(BlockBlocker::STONESLAB, 1)},
      {"minus on the brooch at 3 changes nothing", {P::OnClickBlockGreen, P::OnClickBlockerBroochMinus}, false,
       EditType::BLOCK, Block(BlockType::NORMAL, 0, 0, I(BlockColor::GREEN))},
      {"the brooch starts at 3 and rises to 4", {P::OnClickBlockerBroochPlus}, true, EditType::BLOCK,
       Blocker(BlockBlocker::BROOCH, 4)},
      {"a layer selection leaves the block record alone", {P::OnClickBlockPink, P::OnClickLayerBUBBLE}, true,
       EditType::LAYER, Block(BlockType::NORMAL, 0, 0, I(BlockColor::PINK)), I(board::LayerType::BUBBLE)},
      {"direction UP", {P::OnClickDirectionUP}, true, EditType::DIRECTION, fresh, 0, I(board::DirectionType::UP)},
      {"water keeps the colour and drops the detail", {P::OnClickBlockOrange, P::OnClickWater}, true,
       EditType::BLOCK, Block(BlockType::WATER, 0, 0, I(BlockColor::ORANGE))},
      {"a treasure chest takes its counter", {P::OnClickCombinationTreasurechestPlus}, true, EditType::BLOCK,
       Block(BlockType::COMBINATION, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    bool selected = true;
    for (PaletteOp op : c.ops) selected = h->palette.Apply(op);
    EXPECT_EQ(selected, c.lastSelects);
    EXPECT_EQ(*h->palette.block, c.block);
    EXPECT_EQ(h->editCtrl->editType, c.tool);
    EXPECT_EQ(h->palette.layer->layerType, c.layer);
    EXPECT_EQ(h->palette.direction->directionType, c.direction);
  }
}

TEST_F(EditPaletteTest, AtABoundPlusAndMinusLeaveCounterAndSelectionAsTheyWere) {
  for (int i = 0; i < 30; ++i) Select(P::OnClickBlockerTimebombPlus);
  Select(P::OnClickBlockRandom);
  EXPECT_FALSE(h->palette.Apply(P::OnClickBlockerTimebombPlus));
  EXPECT_EQ(h->palette.timebombLife, 30);
  EXPECT_EQ(*h->palette.block, Block(BlockType::NORMAL));
  Select(P::OnClickBlockerTimebomb);
  EXPECT_EQ(h->palette.block->blockLife, 30);
}

TEST_F(EditPaletteTest, ThePainterPaintsWithThePreviewsOwnRecords) {
  Select(P::OnClickBlockRed);
  EXPECT_EQ(h->editCtrl->currentBlockInfo, h->palette.block);
  int redraws = 0;
  h->palette.onSelect.Subscribe([&](EditType kind) { redraws += kind == EditType::BLOCK; });
  Select(P::OnClickBlockerShell);
  EXPECT_EQ(redraws, 1);
  // The cell keeps its copy when the palette changes afterwards.
  h->InitFull();
  h->editCtrl->PaintCell({1, 1});
  Select(P::OnClickBlockBlue);
  EXPECT_EQ(BlockAt(1, 1), Blocker(BlockBlocker::SHELL, 0, I(BlockColor::RED)));
}

// The scene reaches every operation by its handler's name.
TEST_F(EditPaletteTest, EveryOperationHasItsOwnName) {
  std::set<std::string_view> names;
  for (int32_t i = 0; i < static_cast<int32_t>(EditPalette::kOperations); ++i) {
    const auto op = static_cast<PaletteOp>(i);
    const std::string_view name = EditPalette::Name(op);
    EXPECT_FALSE(name.empty()) << i;
    EXPECT_EQ(EditPalette::Find(name), op) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), EditPalette::kOperations);
  EXPECT_TRUE(h->palette.Apply("OnClickBlockerMirrorOn"));
  EXPECT_EQ(*h->palette.block, Blocker(BlockBlocker::MIRRORON));
  EXPECT_FALSE(h->palette.Apply("OnClickBlockPurple"));
  EXPECT_TRUE(app->log().Contains("OnClickBlockPurple"));
}

}  // namespace
}  // namespace devtools::test
