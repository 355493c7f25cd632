#pragma once
// One mission slot beside the board: the remaining count of one goal, shown as a number
// or a check mark, counted down by the hit rules, with a small copy of each collected
// piece flying from the board into the slot. The count changes at once; the number shown
// follows as each flying icon lands.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/board/view/MissionIconHandler.h"
#include "src/foundation/data/CellInfo.h"
#include "src/foundation/data/MissionInfo.h"

namespace board {

class PuzzleMission : public engine::Component {
 public:
  std::vector<engine::Ref<MissionIconHandler>> missionIcons;
  engine::Ref<MissionIconHandler> currentMission;
  engine::Ref<engine::TextMesh> missionText;
  engine::Ref<engine::SpriteRenderer> check;
  Data::MissionInfo missionInfo;
  int32_t count = 0;
  engine::Ref<engine::ParticleEmitter> starParticle;

  void Init(const Data::MissionInfo& info, bool isClear);
  // Counts `info` when it is a piece of this mission; `item` is where its icon starts.
  void UpdateMission(const Data::BlockInfo& info, engine::Object* item, engine::Vec3 offset);
  void UpdateMission(const Data::LayerInfo& info, engine::Object* item, engine::Vec3 offset);
  void SetMission(const Data::MissionInfo& moveMissionInfo, engine::Object* item, engine::Vec3 offset);
  bool IsSuccess() const { return count <= 0; }
  int32_t RemainCount() const { return count; }
  void SetStatusChange(bool isClear);
  void InitClearMissionIcons();

  // The number the slot shows now (it lags behind `count` while icons fly).
  int32_t ShownCount() const;

 private:
  void ShowCount(bool showCheck);
  void Arrive(engine::Ref<MissionIconHandler> icon);
};

}  // namespace board
