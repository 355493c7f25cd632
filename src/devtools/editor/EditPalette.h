#pragma once
// The level editor's palette: the selections the developer paints with. Each selection
// edits the record of one preview (a layer, a direction or a block beside the board),
// hands that record to the painter and tells the scene which preview to redraw. The
// operations are reachable by enum and by name, so the scene maps its buttons to them.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "src/devtools/editor/EditType.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/data/CellInfo.h"

namespace devtools {

class EditCtrl;

// Every palette operation, named as its control's handler.
enum class PaletteOp : int32_t {
  OnClickLayerNONE, OnClickLayerBUBBLE, OnClickLayerCAGE, OnClickLayerLOCK, OnClickLayerUNLOCK, OnClickLayerDUSTMAN,
  OnClickDirectionUP, OnClickDirectionDOWN,
  OnClickBlockRandom, OnClickBlockBlue, OnClickBlockRed, OnClickBlockPink, OnClickBlockYellow, OnClickBlockGreen,
  OnClickBlockOrange,
  OnClickItemCol, OnClickItemRow, OnClickItemBomb, OnClickItemPop,
  OnClickSinkerCrownDown, OnClickSinkerKeyDown, OnClickSinkerCrownUp, OnClickSinkerKeyUp, OnClickSinkerPendantDown,
  OnClickSinkerRingDown, OnClickSinkerPendantUp, OnClickSinkerRingUp,
  OnClickBlockerMagicBall, OnClickBlockerMagicPot, OnClickBlockerStoneslab, OnClickBlockerColorStoneslab,
  OnClickBlockerTimebomb, OnClickLamp, OnClickIce, OnClickWater, OnClickEmptyWater, OnClickBlockerBrooch,
  OnClickBlockerChameleon, OnClickBlockerShell, OnClickCombinationTreasurechest, OnClickCrystal, OnClickPouch,
  OnClickQuartz, OnClickHarp, OnClickBlockerButterfly, OnClickBlockerMirrorOn, OnClickBlockerMirrorOff,
  OnClickBlockerCobra,
  OnClickBlockerLampPlus, OnClickBlockerLampMinus, OnClickBlockerStoneslabPlus, OnClickBlockerStoneslabMinus,
  OnClickBlockerColorStoneslabPlus, OnClickBlockerColorStoneslabMinus, OnClickBlockerTimebombPlus,
  OnClickBlockerTimebombMinus, OnClickBlockerBroochPlus, OnClickBlockerBroochMinus, OnClickBlockerShellPlus,
  OnClickBlockerShellMinus, OnClickCombinationTreasurechestPlus, OnClickCombinationTreasurechestMinus,
  OnClickHarpPlus, OnClickHarpMinus, OnClickBlockerButterflyPlus, OnClickBlockerButterflyMinus,
  OnClickBlockerCobraPlus, OnClickBlockerCobraMinus,
};

class EditPalette {
 public:
  static constexpr size_t kOperations = 68;

  // The previews' records, shared with the painter.
  std::shared_ptr<Data::BlockInfo> block = std::make_shared<Data::BlockInfo>();
  std::shared_ptr<Data::LayerInfo> layer = std::make_shared<Data::LayerInfo>();
  std::shared_ptr<Data::DirectionInfo> direction = std::make_shared<Data::DirectionInfo>();
  engine::Ref<EditCtrl> painter;

  // The life counters some block kinds take their life from.
  int32_t lampLife = 0;
  int32_t stoneslabLife = 0;
  int32_t colorStoneslabLife = 0;
  int32_t timebombLife = 0;
  int32_t broochLife = 3;
  int32_t shellLife = 0;
  int32_t treasurechestLife = 0;
  int32_t harpLife = 0;
  int32_t butterflyLife = 0;
  int32_t cobraLife = 0;

  // A preview's record changed: the scene redraws that preview.
  foundation::AtomicEvent<EditType> onSelect;

  // Fresh previews: an empty block, a plain layer and a DOWN direction; the layer and
  // then the direction go to the painter, so a drag paints DOWN directions until the
  // developer selects something.
  void Reset();
  // False when nothing was selected (a counter at its bound).
  bool Apply(PaletteOp op);
  // False, with a console line, for a name that is no operation.
  bool Apply(std::string_view name);

  static std::string_view Name(PaletteOp op);
  static std::optional<PaletteOp> Find(std::string_view name);

 private:
  bool Select(PaletteOp op);
  bool Step(PaletteOp op);
};

}  // namespace devtools
