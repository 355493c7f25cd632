// JSON forms of the data records: members by name in declaration order; when reading,
// missing members keep their defaults and unknown ones are ignored. Each record lists its
// members once, and that one list serves the value-tree writer, the reader and the text
// writer of the data tree.
#include <charconv>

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

#define NF_VISIT_MEMBER(member) v(#member, x.member, d.member);
// R is deduced as const for writing and non-const for reading, so one list serves both directions.
// The visitor runs once per member, in the order given here, with d supplying the value to compare
// against.
#define NF_MEMBER_LIST(Name, ...)                                           \
  template <class V, class R, class D>                                      \
  void Name(V&& v, R& x, const D& d) {                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NF_VISIT_MEMBER, __VA_ARGS__)) \
  }

// The order of names is the order in the written text, and the names are the JSON keys. A field
// added to a record but not to its list is neither written nor read, so its value is lost on a
// round trip without an error.
NF_MEMBER_LIST(LayerInfoMembers, layerType)
NF_MEMBER_LIST(BlockInfoMembers, blockType, blockColor, detailType, blockLife)
NF_MEMBER_LIST(DirectionInfoMembers, directionType)
NF_MEMBER_LIST(MissionInfoMembers, missionType, type, blockColor, detailType, missionCount, blockLife)
NF_MEMBER_LIST(SpawnInfoMembers, blockType, detailType, blockColor, blockLife, max, min, spawnCount, interval, cols)
NF_MEMBER_LIST(ItemMembers, key, isMarshmallowPop, isCandyCorn, isRocketChocolate, isUfo, isPalletCookie)
NF_MEMBER_LIST(LimitConditionMembers, key, touchLimit)
NF_MEMBER_LIST(LevelDataMembers, key, stage, item, touchLimit, starCondition, layerInfo, blockInfo, directionInfo,
               missionInfo, spawnInfo, rate, easyRate, magicpotType, cobraType, author)
NF_MEMBER_LIST(AchievementMembers, key, name, successtarget, successcount, reward, title, achievedDesc, unAchievedDesc,
               achievementkey)
NF_MEMBER_LIST(LevelDataRecordMembers, bestScore, starCount, isClear, locked, failCount, isShowTutorial)
NF_MEMBER_LIST(AchievementRecordMembers, isSuccess, isRecive, isRegist)
NF_MEMBER_LIST(OptionsRecordMembers, currentVersion, bgm, sfx, notice)
NF_MEMBER_LIST(TutorialRecordMembers, isFirstSession, isShowedTutorial, isReviewed, ratePopupCount, isUnlockHammer,
               isUnlockFirerocketCol, isUnlockFirerocketRow, isUnlockCrystalCube, isUnlockShuffle)
NF_MEMBER_LIST(GameDataRecordMembers, firerocketCount, bombCount, cubeCount, treasureCount, potionCount, shufflerCount,
               isPlaying, crownLevel, isLastLevelPlay)

#undef NF_MEMBER_LIST
#undef NF_VISIT_MEMBER

namespace {

// --- value tree --------------------------------------------------------------------

Json TreeOf(int32_t v) { return v; }
Json TreeOf(bool v) { return v; }
Json TreeOf(const std::optional<std::string>& v) { return F::Of(v); }
Json TreeOf(const std::optional<std::vector<int32_t>>& v) { return F::Of(v); }
// Takes lists of records; a list of int32_t matches the plain overload above, which wins over a
// template when both fit equally.
template <class T>
Json TreeOf(const std::optional<std::vector<T>>& v) {
  return F::ArrayOf(v);
}
// An unset item becomes JSON null, not an empty object, so that reading can tell "no item" from an
// item with default members.
Json TreeOf(const std::optional<Item>& v) {
  if (!v) return nullptr;
  Json j;
  to_json(j, *v);
  return j;
}

// Ignores the comparison value, so the tree form holds every listed member, defaults included.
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
// An absent member leaves out as it was, null clears it, and an object replaces it. The object is
// read into a new Item, so members it lacks take a new item's defaults and not the values out held
// before.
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
    // Rethrown with the outer member's name, since the inner reader knows only the field inside
    // the item.
    throw e.Within(name);
  }
  // Assigned only after the whole item was read, so a failure above leaves out unchanged.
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
  // One instance per type, built on first use and shared from then on, so comparing many elements
  // does not build a new record each time.
  static const T fresh;
  return fresh;
}

struct TextOut;
// Plain values have nothing nested to leave out, so the flag is unnamed here; it is in the
// signature so that TextOut can call every overload alike.
void WriteText(JsonTextWriter& w, int32_t v, bool) { w.Int(v); }
void WriteText(JsonTextWriter& w, bool v, bool) { w.Bool(v); }
void WriteText(JsonTextWriter& w, const std::optional<std::string>& v, bool) {
  if (v) w.String(*v);
  else w.Null();
}
void WriteText(JsonTextWriter& w, const std::optional<std::vector<int32_t>>& v, bool) {
  // An unset list is written as null and an empty one as [], which keeps the two apart when read
  // back.
  if (!v) return w.Null();
  w.BeginArray();
  for (int32_t x : *v) w.Int(x);
  w.EndArray();
}
// Declared ahead because the calls form a circle: a list writes its elements, an element visits
// its members through TextOut, and TextOut writes each member with WriteText.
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
    // A list is compared as a whole: if one element differs, the list is written with all its
    // elements, and each of them then leaves out its own defaults. A MissionInfo with missionType
    // 1, missionCount 20 and zeros elsewhere comes out as {"missionType":1,"missionCount":20}.
    if (changedOnly && value == fresh) return;
    w.Key(name);
    WriteText(w, value, changedOnly);
  }
};

template <class T>
void WriteElement(JsonTextWriter& w, const T& v, bool changedOnly) {
  // The braces are written even when no member differs, so an all-default element becomes {} and
  // the elements after it keep their places in the list.
  w.BeginObject();
  const TextOut out{w, changedOnly};
  // The type picks its member list at compile time. A new nested record type needs a branch here,
  // as without one it would compile and be written as an empty object.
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

// Each line defines to_json and from_json for one record. Reading checks for an object first, then
// assigns members in place one by one, so an error partway leaves the earlier members already
// changed in v.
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

namespace {
// Writes a record of numbers and flags as the tree's compact dump does, straight to text.
struct CompactOut {
  std::string& text;
  // A reference, because the operators are const and yet the state must carry over from one member
  // to the next.
  bool& first;
  void Name(const char* name) const {
    // The first member opens the object and later ones add a comma. Names go in unescaped, which
    // holds because they are C++ identifiers from the member list.
    text += first ? "{\"" : ",\"";
    first = false;
    text += name;
    text += "\":";
  }
  void operator()(const char* name, const int32_t& value, const int32_t&) const {
    Name(name);
    // The longest int32_t, -2147483648, takes 11 characters, so the conversion cannot run out of
    // room and its error code needs no check.
    char digits[16];
    auto res = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, res.ptr);
  }
  void operator()(const char* name, const bool& value, const bool&) const {
    Name(name);
    text += value ? "true" : "false";
  }
};
}  // namespace

// Appends to text without clearing it. CompactOut takes only numbers and flags, so a string or
// list added to LevelDataRecord would not compile here.
void AppendCompactJson(std::string& text, const LevelDataRecord& v) {
  bool first = true;
  LevelDataRecordMembers(CompactOut{text, first}, v, v);
  // The opening brace comes with the first member, so a record without members would need both
  // braces here.
  text += first ? "{}" : "}";
}

// With fresh null every member is written, and v stands in as its own comparison value, which is
// then not looked at. With fresh given, members equal to it are left out, also inside the nested
// records, which compare against their own defaults.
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
