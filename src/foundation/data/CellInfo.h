#pragma once
// What one board cell of a level holds: its layer, its starting block, its fall direction.
#include <cstdint>

#include "src/foundation/data/JsonFields.h"

namespace Data {

struct LayerInfo {
  int32_t layerType = 0;  // LayerType; NONE is a plain board cell
  LayerInfo() = default;
  explicit LayerInfo(int32_t layerType) : layerType(layerType) {}
  bool operator==(const LayerInfo&) const = default;
};

struct BlockInfo {
  int32_t blockType = 0;   // BlockType; NONE = no block
  int32_t blockColor = 0;  // BlockColor; RANDOM = drawn from the colour weights
  int32_t detailType = 0;  // the detail kind for blockType
  int32_t blockLife = 0;   // hits left, countdown or stage
  BlockInfo() = default;
  BlockInfo(int32_t blockType, int32_t detailType, int32_t blockLife, int32_t blockColor)
      : blockType(blockType), blockColor(blockColor), detailType(detailType), blockLife(blockLife) {}
  bool operator==(const BlockInfo&) const = default;
};

struct DirectionInfo {
  int32_t directionType = 0;  // DirectionType: DOWN 0, UP 1
  bool operator==(const DirectionInfo&) const = default;
};

void to_json(foundation::Json& j, const LayerInfo& v);
void from_json(const foundation::Json& j, LayerInfo& v);
void to_json(foundation::Json& j, const BlockInfo& v);
void from_json(const foundation::Json& j, BlockInfo& v);
void to_json(foundation::Json& j, const DirectionInfo& v);
void from_json(const foundation::Json& j, DirectionInfo& v);

}  // namespace Data
