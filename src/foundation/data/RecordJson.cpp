// JSON forms of the data records: members by name in declaration order; when reading,
// missing members keep their defaults and unknown ones are ignored. Each record lists its
// members once, and that one list serves the value-tree writer, the reader and the text
// writer of the data tree.
#include "src/foundation/data/Achievement.h"
#include "src/foundation/data/CellInfo.h"
#include "src/foundation/data/GameData.h"
#include "src/foundation/data/Item.h"
#include "src/foundation/data/JsonTextWriter.h"
#include "src/foundation/data/LevelData.h"
#include "src/foundation/data/MissionInfo.h"
#include "src/foundation/data/Options.h"
#include "src/foundation/data/SpawnInfo.h"
#include "src/foundation/data/Tutorial.h"

namespace Data {

using foundation::FieldError;
using foundation::Json;
using foundation::JsonTextWriter;
using F = foundation::JsonFields;

// --- member lists: visit(name, member, the same member of a new record) -------------

template <class V, class R, class D>
void LayerInfoMembers(V&& v, R& x, const D& d) {
  v("layerType", x.layerType, d.layerType);
}

template <class V, class R, class D>
void BlockInfoMembers(V&& v, R& x, const D& d) {
  v("blockType", x.blockType, d.blockType);
  v("blockColor", x.blockColor, d.blockColor);
  v("detailType", x.detailType, d.detailType);
  v("blockLife", x.blockLife, d.blockLife);
}

template <class V, class R, class D>
void DirectionInfoMembers(V&& v, R& x, const D& d) {
  v("directionType", x.directionType, d.directionType);
}

template <class V, class R, class D>
void MissionInfoMembers(V&& v, R& x, const D& d) {
  v("missionType", x.missionType, d.missionType);
  v("type", x.type, d.type);
  v("blockColor", x.blockColor, d.blockColor);
  v("detailType", x.detailType, d.detailType);
  v("missionCount", x.missionCount, d.missionCount);
  v("blockLife", x.blockLife, d.blockLife);
}

template <class V, class R, class D>
void SpawnInfoMembers(V&& v, R& x, const D& d) {
  v("blockType", x.blockType, d.blockType);
  v("detailType", x.detailType, d.detailType);
  v("blockColor", x.blockColor, d.blockColor);
  v("blockLife", x.blockLife, d.blockLife);
  v("max", x.max, d.max);
  v("min", x.min, d.min);
  v("spawnCount", x.spawnCount, d.spawnCount);
  v("interval", x.interval, d.interval);
  v("cols", x.cols, d.cols);
}

template <class V, class R, class D>
void ItemMembers(V&& v, R& x, const D& d) {
  v("key", x.key, d.key);
  v("isMarshmallowPop", x.isMarshmallowPop, d.isMarshmallowPop);
  v("isCandyCorn", x.isCandyCorn, d.isCandyCorn);
  v("isRocketChocolate", x.isRocketChocolate, d.isRocketChocolate);
  v("isUfo", x.isUfo, d.isUfo);
  v("isPalletCookie", x.isPalletCookie, d.isPalletCookie);
}

template <class V, class R, class D>
void LimitConditionMembers(V&& v, R& x, const D& d) {
  v("key", x.key, d.key);
  v("touchLimit", x.touchLimit, d.touchLimit);
}

template <class V, class R, class D>
void LevelDataMembers(V&& v, R& x, const D& d) {
  v("key", x.key, d.key);
  v("stage", x.stage, d.stage);
  v("item", x.item, d.item);
  v("touchLimit", x.touchLimit, d.touchLimit);
  v("starCondition", x.starCondition, d.starCondition);
  v("layerInfo", x.layerInfo, d.layerInfo);
  v("blockInfo", x.blockInfo, d.blockInfo);
  v("directionInfo", x.directionInfo, d.directionInfo);
  v("missionInfo", x.missionInfo, d.missionInfo);
  v("spawnInfo", x.spawnInfo, d.spawnInfo);
  v("rate", x.rate, d.rate);
  v("easyRate", x.easyRate, d.easyRate);
  v("magicpotType", x.magicpotType, d.magicpotType);
  v("cobraType", x.cobraType, d.cobraType);
  v("author", x.author, d.author);
}

template <class V, class R, class D>
void AchievementMembers(V&& v, R& x, const D& d) {
  v("key", x.key, d.key);
  v("name", x.name, d.name);
  v("successtarget", x.successtarget, d.successtarget);
  v("successcount", x.successcount, d.successcount);
  v("reward", x.reward, d.reward);
  v("title", x.title, d.title);
  v("achievedDesc", x.achievedDesc, d.achievedDesc);
  v("unAchievedDesc", x.unAchievedDesc, d.unAchievedDesc);
  v("achievementkey", x.achievementkey, d.achievementkey);
}

template <class V, class R, class D>
void LevelDataRecordMembers(V&& v, R& x, const D& d) {
  v("bestScore", x.bestScore, d.bestScore);
  v("starCount", x.starCount, d.starCount);
  v("isClear", x.isClear, d.isClear);
  v("locked", x.locked, d.locked);
  v("failCount", x.failCount, d.failCount);
  v("isShowTutorial", x.isShowTutorial, d.isShowTutorial);
}

template <class V, class R, class D>
void AchievementRecordMembers(V&& v, R& x, const D& d) {
  v("isSuccess", x.isSuccess, d.isSuccess);
  v("isRecive", x.isRecive, d.isRecive);
  v("isRegist", x.isRegist, d.isRegist);
}

template <class V, class R, class D>
void OptionsRecordMembers(V&& v, R& x, const D& d) {
  v("currentVersion", x.currentVersion, d.currentVersion);
  v("bgm", x.bgm, d.bgm);
  v("sfx", x.sfx, d.sfx);
  v("notice", x.notice, d.notice);
}

template <class V, class R, class D>
void TutorialRecordMembers(V&& v, R& x, const D& d) {
  v("isFirstSession", x.isFirstSession, d.isFirstSession);
  v("isShowedTutorial", x.isShowedTutorial, d.isShowedTutorial);
  v("isReviewed", x.isReviewed, d.isReviewed);
  v("ratePopupCount", x.ratePopupCount, d.ratePopupCount);
  v("isUnlockHammer", x.isUnlockHammer, d.isUnlockHammer);
  v("isUnlockFirerocketCol", x.isUnlockFirerocketCol, d.isUnlockFirerocketCol);
  v("isUnlockFirerocketRow", x.isUnlockFirerocketRow, d.isUnlockFirerocketRow);
  v("isUnlockCrystalCube", x.isUnlockCrystalCube, d.isUnlockCrystalCube);
  v("isUnlockShuffle", x.isUnlockShuffle, d.isUnlockShuffle);
}

template <class V, class R, class D>
void GameDataRecordMembers(V&& v, R& x, const D& d) {
  v("firerocketCount", x.firerocketCount, d.firerocketCount);
  v("bombCount", x.bombCount, d.bombCount);
  v("cubeCount", x.cubeCount, d.cubeCount);
  v("treasureCount", x.treasureCount, d.treasureCount);
  v("potionCount", x.potionCount, d.potionCount);
  v("shufflerCount", x.shufflerCount, d.shufflerCount);
  v("isPlaying", x.isPlaying, d.isPlaying);
  v("crownLevel", x.crownLevel, d.crownLevel);
  v("isLastLevelPlay", x.isLastLevelPlay, d.isLastLevelPlay);
}

namespace {

// --- value tree --------------------------------------------------------------------

Json TreeOf(int32_t v) { return v; }
Json TreeOf(bool v) { return v; }
Json TreeOf(const std::optional<std::string>& v) { return F::Of(v); }
Json TreeOf(const std::optional<std::vector<int32_t>>& v) { return F::Of(v); }
template <class T>
Json TreeOf(const std::optional<std::vector<T>>& v) {
  return F::ArrayOf(v);
}
Json TreeOf(const std::optional<Item>& v) {
  if (!v) return nullptr;
  Json j;
  to_json(j, *v);
  return j;
}

struct TreeOut {
  Json& j;
  template <class T>
  void operator()(const char* name, const T& value, const T&) const {
    j[name] = TreeOf(value);
  }
};

void ReadMember(const Json& j, const char* name, int32_t& out) { F::Read(j, name, out); }
void ReadMember(const Json& j, const char* name, bool& out) { F::Read(j, name, out); }
void ReadMember(const Json& j, const char* name, std::optional<std::string>& out) { F::Read(j, name, out); }
void ReadMember(const Json& j, const char* name, std::optional<std::vector<int32_t>>& out) {
  F::Read(j, name, out);
}
template <class T>
void ReadMember(const Json& j, const char* name, std::optional<std::vector<T>>& out) {
  F::ReadArray(j, name, out);
}
void ReadMember(const Json& j, const char* name, std::optional<Item>& out) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (it->is_null()) {
    out.reset();
    return;
  }
  Item item;
  try {
    from_json(*it, item);
  } catch (const FieldError& e) {
    throw e.Within(name);
  }
  out = item;
}

struct TreeIn {
  const Json& j;
  template <class T>
  void operator()(const char* name, T& value, const T&) const {
    ReadMember(j, name, value);
  }
};

// --- text --------------------------------------------------------------------------

template <class T>
const T& Fresh() {
  static const T fresh;
  return fresh;
}

struct TextOut;
void WriteText(JsonTextWriter& w, int32_t v, bool) { w.Int(v); }
void WriteText(JsonTextWriter& w, bool v, bool) { w.Bool(v); }
void WriteText(JsonTextWriter& w, const std::optional<std::string>& v, bool) {
  if (v) w.String(*v);
  else w.Null();
}
void WriteText(JsonTextWriter& w, const std::optional<std::vector<int32_t>>& v, bool) {
  if (!v) return w.Null();
  w.BeginArray();
  for (int32_t x : *v) w.Int(x);
  w.EndArray();
}
template <class T>
void WriteElement(JsonTextWriter& w, const T& v, bool changedOnly);
template <class T>
void WriteText(JsonTextWriter& w, const std::optional<std::vector<T>>& v, bool changedOnly) {
  if (!v) return w.Null();
  w.BeginArray();
  for (const T& x : *v) WriteElement(w, x, changedOnly);
  w.EndArray();
}
void WriteText(JsonTextWriter& w, const std::optional<Item>& v, bool changedOnly) {
  if (!v) return w.Null();
  WriteElement(w, *v, changedOnly);
}

// Changed only: members equal to a new record's are left out (they read back as such).
struct TextOut {
  JsonTextWriter& w;
  bool changedOnly;
  template <class T>
  void operator()(const char* name, const T& value, const T& fresh) const {
    if (changedOnly && value == fresh) return;
    w.Key(name);
    WriteText(w, value, changedOnly);
  }
};

template <class T>
void WriteElement(JsonTextWriter& w, const T& v, bool changedOnly) {
  w.BeginObject();
  const TextOut out{w, changedOnly};
  if constexpr (std::is_same_v<T, LayerInfo>) LayerInfoMembers(out, v, Fresh<T>());
  else if constexpr (std::is_same_v<T, BlockInfo>) BlockInfoMembers(out, v, Fresh<T>());
  else if constexpr (std::is_same_v<T, DirectionInfo>) DirectionInfoMembers(out, v, Fresh<T>());
  else if constexpr (std::is_same_v<T, MissionInfo>) MissionInfoMembers(out, v, Fresh<T>());
  else if constexpr (std::is_same_v<T, SpawnInfo>) SpawnInfoMembers(out, v, Fresh<T>());
  else if constexpr (std::is_same_v<T, Item>) ItemMembers(out, v, Fresh<T>());
  w.EndObject();
}

}  // namespace

// --- the records' own forms ----------------------------------------------------------

#define NF_DATA_JSON(Type, Members)                   \
  void to_json(Json& j, const Type& v) {              \
    j = Json::object();                               \
    Members(TreeOut{j}, v, v);                        \
  }                                                   \
  void from_json(const Json& j, Type& v) {            \
    F::RequireObject(j);                              \
    Members(TreeIn{j}, v, v);                         \
  }

NF_DATA_JSON(LayerInfo, LayerInfoMembers)
NF_DATA_JSON(BlockInfo, BlockInfoMembers)
NF_DATA_JSON(DirectionInfo, DirectionInfoMembers)
NF_DATA_JSON(MissionInfo, MissionInfoMembers)
NF_DATA_JSON(SpawnInfo, SpawnInfoMembers)
NF_DATA_JSON(Item, ItemMembers)
NF_DATA_JSON(LimitCondition, LimitConditionMembers)
NF_DATA_JSON(LevelData, LevelDataMembers)
NF_DATA_JSON(Achievement, AchievementMembers)
NF_DATA_JSON(LevelDataRecord, LevelDataRecordMembers)
NF_DATA_JSON(AchievementRecord, AchievementRecordMembers)
NF_DATA_JSON(OptionsRecord, OptionsRecordMembers)
NF_DATA_JSON(TutorialRecord, TutorialRecordMembers)
NF_DATA_JSON(GameDataRecord, GameDataRecordMembers)

#undef NF_DATA_JSON

void WriteJsonText(JsonTextWriter& w, const LevelData& v, const LevelData* fresh) {
  w.BeginObject();
  LevelDataMembers(TextOut{w, fresh != nullptr}, v, fresh ? *fresh : v);
  w.EndObject();
}

void WriteJsonText(JsonTextWriter& w, const Achievement& v, const Achievement* fresh) {
  w.BeginObject();
  AchievementMembers(TextOut{w, fresh != nullptr}, v, fresh ? *fresh : v);
  w.EndObject();
}

}  // namespace Data
