#include "src/board/play/PuzzleMission.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/core/Coordinate.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/scene/Widget.h"

namespace board {

namespace tw = engine::tween;
using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {

void SetShown(engine::Component* c, bool shown) {
  if (c && c->gameObject()) c->gameObject()->SetActive(shown);
}

float UniformRange(float lo, float hi) {
  // Whole hundredths are fine for where an icon's path bends or how long it takes.
  const int steps = engine::Random::LookRange(0, 101);
  return lo + (hi - lo) * static_cast<float>(steps) / 100.0f;
}

}  // namespace

void PuzzleMission::Init(const Data::MissionInfo& info, bool isClear) {
  if (MissionIconHandler* old = currentMission.get()) engine::Object::Destroy(old->gameObject());
  currentMission.reset();
  missionInfo = info;
  count = info.missionCount;
  ShowCount(count <= 0 || isClear);
  if (count > 0 && !isClear && missionText) missionText->text = std::to_string(count);

  if (MissionIconHandler* icon = scene::Widget::Create<MissionIconHandler>()) {
    engine::Transform& t = icon->transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition({0, 0, -0.5f});
    t.SetLocalScale({1.15f, 1.15f, 1.15f});
    icon->gameObject()->SetName("mission");
    icon->SetData(missionInfo, 0);
    currentMission = icon;
  }
  InitClearMissionIcons();
}

void PuzzleMission::UpdateMission(const Data::BlockInfo& info, engine::Object* item, engine::Vec3 offset) {
  if (count <= 0) return;
  if (info.blockType != missionInfo.type || info.detailType != missionInfo.detailType) return;
  if (missionInfo.blockColor != static_cast<int32_t>(BlockColor::RANDOM) && missionInfo.blockColor != info.blockColor)
    return;
  --count;
  Data::MissionInfo flying = missionInfo;
  flying.blockColor = info.blockColor;
  SetMission(flying, item, offset);
}

void PuzzleMission::UpdateMission(const Data::LayerInfo& info, engine::Object* item, engine::Vec3 offset) {
  if (count <= 0) return;
  if (info.layerType != missionInfo.type) return;
  --count;
  SetMission(missionInfo, item, offset);
}

void PuzzleMission::SetMission(const Data::MissionInfo& moveMissionInfo, engine::Object* item, engine::Vec3 offset) {
  MissionIconHandler* icon = scene::Widget::Create<MissionIconHandler>();
  if (!icon) return;
  const engine::Vec3 from = item ? item->transform().position() : transform().position();
  engine::Transform& t = icon->transform();
  t.SetParent(&transform(), false);
  t.SetPosition(from + offset);
  t.SetLocalScale({Coordinate::sizeX, Coordinate::sizeX, Coordinate::sizeX});
  icon->gameObject()->SetName("missionIcon");
  icon->SetData(moveMissionInfo, 0);
  engine::Ref<MissionIconHandler> ref(icon);
  missionIcons.push_back(ref);

  const engine::Vec3 p0 = from + engine::Vec3{0, 0, -10};
  const engine::Vec3 p1{UniformRange(p0.x - 2, p0.x + 2), p0.y - 2, p0.z - 10};
  const engine::Vec3 p2 = transform().position() + engine::Vec3{0, 0, -10};
  const double d = UniformRange(0.9f, 1.1f);

  engine::Ref<PuzzleMission> self(this);
  tw::Sequence seq = tw::DOSequence();
  seq.Insert(0, tw::DOScale(icon->gameObject(), 2.1f, d / 2));
  seq.Insert(d / 2, tw::DOScale(icon->gameObject(), 1.0f, d / 2));
  seq.Insert(0, tw::DOPath(icon->gameObject(), {p0, p1, p2}, d, tw::PathType::Linear, 10)
                    .SetEase(tw::Ease::InOutSine)
                    .OnComplete([self, ref] {
                      if (PuzzleMission* m = self.get()) m->Arrive(ref);
                    }));
  seq.OnComplete([self] {
    PuzzleMission* m = self.get();
    if (m && m->starParticle) m->starParticle->Play();
  });
}

void PuzzleMission::Arrive(engine::Ref<MissionIconHandler> icon) {
  Debugger::Assert(static_cast<bool>(icon), "SetMission missionIcon == null");
  if (MissionIconHandler* i = icon.get()) engine::Object::Destroy(i->gameObject());
  missionIcons.erase(std::remove(missionIcons.begin(), missionIcons.end(), icon), missionIcons.end());
  ShowCount(count <= 0);
  const int32_t lowered = ShownCount() - 1;
  if (missionText) missionText->text = std::to_string(lowered);
  TLSoundHelper::Play(lowered == 0 ? "all_collect" : "mission", false, 1);
}

int32_t PuzzleMission::ShownCount() const {
  if (!missionText) return 0;
  const std::string& s = missionText->text;
  int32_t v = 0;
  // The slot writes only decimal numbers; anything else reads as 0.
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

void PuzzleMission::SetStatusChange(bool isClear) {
  if (check) check->SetSprite(isClear ? "icon_check" : "icon_fail");
  ShowCount(true);
}

void PuzzleMission::InitClearMissionIcons() {
  for (const auto& icon : missionIcons)
    if (MissionIconHandler* i = icon.get()) engine::Object::Destroy(i->gameObject());
  missionIcons.clear();
}

void PuzzleMission::ShowCount(bool showCheck) {
  SetShown(missionText.get(), !showCheck);
  SetShown(check.get(), showCheck);
}

}  // namespace board
