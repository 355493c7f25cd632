#include "src/game/cloud/LevelDataConverter.h"

#include <memory>
#include <vector>

#include "src/foundation/core/Debugger.h"
#include "src/game/cloud/CloudConverterKeys.h"
#include "src/game/cloud/CloudDataText.h"
#include "src/game/cloud/LevelData.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

namespace {

constexpr size_t kPartCount = 7;

}  // namespace

std::string LevelDataConverter::Key() const { return CloudConverterKeys::Level; }

bool LevelDataConverter::IsReadyToSync() const { return true; }

account::sync::DataObjectPtr LevelDataConverter::LoadFromClient(int32_t /*index*/) {
  auto root = cloudtext::RootToRead();
  auto out = std::make_shared<LevelData>();
  if (!root->levelData) return out;
  const auto& table = *root->levelData;
  std::string& text = out->DataStr;
  text.reserve(table.size() * 24);
  for (size_t i = 0; i < table.size(); ++i) {
    if (!table[i]) continue;
    const Data::LevelData::Record& r = table[i]->record();
    cloudtext::AppendInt(text, static_cast<int64_t>(i));
    text += '.';
    cloudtext::AppendInt(text, r.bestScore);
    text += '.';
    cloudtext::AppendInt(text, r.starCount);
    text += '.';
    text += cloudtext::Flag(r.isClear);
    text += '.';
    text += cloudtext::Flag(r.locked);
    text += '.';
    cloudtext::AppendInt(text, r.failCount);
    text += '.';
    text += cloudtext::Flag(r.isShowTutorial);
    text += '/';
    if (r.locked) break;
  }
  return out;
}

void LevelDataConverter::ClearDataBeforeSaveToClient(const account::sync::DataObjectMap& /*serverDataObjects*/) {}

void LevelDataConverter::SaveToClient(const account::sync::DataObjectPtr& data) {
  const auto* object = dynamic_cast<const LevelData*>(data.get());
  if (!object) return;
  auto root = cloudtext::RootToWrite(CloudConverterKeys::Level);
  if (!root || !root->levelData) return;
  auto& table = *root->levelData;
  // A server copy of hundreds of levels is read in place: no piece is copied, and a
  // level whose record does not change is not written again.
  cloudtext::ForEachPiece(object->DataStr, '/', [&](std::string_view piece) {
    if (piece.empty()) return;
    std::string_view parts[kPartCount];
    const size_t count = cloudtext::SplitInto(piece, '.', parts, kPartCount);
    int32_t index = 0;
    // An entry cut short, or naming a level this build does not have, is not written.
    if (count < kPartCount || !cloudtext::ReadInt(parts[0], index) || index < 0 ||
        static_cast<size_t>(index) >= table.size() || !table[static_cast<size_t>(index)]) {
      Debugger::Assert(false, "Cannot parse record data");
      return;
    }
    Data::LevelData::Record record;
    record.bestScore = cloudtext::ReadIntOrZero(parts[1], 1);
    record.starCount = cloudtext::ReadIntOrZero(parts[2], 2);
    record.isClear = cloudtext::IsOn(parts[3]);
    record.locked = cloudtext::IsOn(parts[4]);
    record.failCount = cloudtext::ReadIntOrZero(parts[5], 5);
    record.isShowTutorial = cloudtext::IsOn(parts[6]);
    auto& level = *table[static_cast<size_t>(index)];
    if (level.HasRecord() && level.record() == record) return;
    level.record() = record;
    level.SaveContext();
  });
}

account::sync::DataObjectPtr LevelDataConverter::LoadFromJsonStr(const std::string& jsonStr) {
  return LevelData::FromJsonStr(jsonStr);
}

}  // namespace game
