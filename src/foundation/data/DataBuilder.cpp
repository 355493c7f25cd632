#include "src/foundation/data/DataBuilder.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "foundation/data/DataRoot.pb.h"
#include "src/foundation/datetime/Utf8.h"

namespace Data {
namespace pb = ninefold::datapb;

namespace {

struct DecodeError {
  std::string text;
};

// Where a field sits: "level 3.blockInfo[5]". Formatted only for an error text.
struct Path {
  const Path* parent = nullptr;
  const char* name = "";
  int index = -1;

  std::string Text() const {
    std::string out;
    if (parent) {
      out = parent->Text();
      out += '.';
    }
    out += name;
    if (index >= 0) {
      out += parent ? '[' : ' ';
      out += std::to_string(index);
      if (parent) out += ']';
    }
    return out;
  }
  std::string Field(const char* field) const {
    const std::string self = Text();
    return self.empty() ? field : self + "." + field;
  }
};

const char* WireName(int wire) {
  switch (wire) {
    case 0: return "varint";
    case 1: return "64-bit";
    case 2: return "length-delimited";
    case 3: return "group start";
    case 4: return "group end";
    case 5: return "32-bit";
    default: return "invalid";
  }
}

enum Wire { kVarint = 0, kFixed64 = 1, kLen = 2, kGroupStart = 3, kGroupEnd = 4, kFixed32 = 5 };

// The bytes of one message, read front to back through protobuf's wire reader. The records
// are read field by field rather than through the generated messages, so that every fault
// names the field's path and the byte of the resource where it was found, texts are checked
// as they are read, and a record can be handed on and dropped at once; the generated messages
// serve the writer. Each sub-message gets a reader of its own over its bytes (no allocation),
// so a nested record never disturbs its parent's position.
class Input {
 public:
  Input(const uint8_t* base, const uint8_t* begin, const uint8_t* end)
      : base_(base), begin_(begin), size_(static_cast<int>(end - begin)), stream_(begin, size_) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  bool Done() const { return stream_.CurrentPosition() >= size_; }
  size_t Offset() const { return static_cast<size_t>(begin_ - base_) + static_cast<size_t>(stream_.CurrentPosition()); }

  [[noreturn]] void Fail(const std::string& where, const std::string& what, size_t at) const {
    throw DecodeError{(where.empty() ? "" : where + ": ") + what + " at byte " + std::to_string(at)};
  }

  uint64_t Varint(const Path& at, const char* field) {
    const size_t start = Offset();
    uint64_t value = 0;
    if (!stream_.ReadVarint64(&value))
      Fail(field ? at.Field(field) : at.Text(), "truncated or malformed varint value", start);
    return value;
  }

  // The next field's key; 0 at the end of the message.
  uint32_t Tag(const Path& at) {
    if (Done()) return 0;
    const size_t start = Offset();
    uint64_t tag = 0;
    if (!stream_.ReadVarint64(&tag) || tag > 0xFFFFFFFFu || (tag >> 3) == 0 || (tag & 7) > kFixed32)
      Fail(at.Text(), "bad field key", start);
    return static_cast<uint32_t>(tag);
  }

  // A length-delimited value: its bytes, which are skipped here.
  Input Sub(const Path& at, const char* field) {
    const size_t start = Offset();
    const uint64_t length = Varint(at, field);
    const uint8_t* here = Here();
    if (length > static_cast<uint64_t>(size_ - stream_.CurrentPosition()))
      Fail(field ? at.Field(field) : at.Text(), "length " + std::to_string(length) + " runs past the end", start);
    stream_.Skip(static_cast<int>(length));
    return Input(base_, here, here + length);
  }

  std::string_view Rest() const {
    return {reinterpret_cast<const char*>(Here()), static_cast<size_t>(size_ - stream_.CurrentPosition())};
  }

  // An unknown field of any kind, groups included; the wire reader bounds how deep groups nest.
  void Skip(uint32_t tag, const Path& at) {
    const size_t start = Offset();
    const int number = static_cast<int>(tag >> 3);
    if ((tag & 7) == kGroupEnd) Fail(at.Text(), "field " + std::to_string(number) + ": a group ends that never started", start);
    if (!google::protobuf::internal::WireFormatLite::SkipField(&stream_, tag))
      Fail(at.Text(), "field " + std::to_string(number) + ": a " + WireName(tag & 7) +
                          " value that is truncated, never ends or nests too deep", start);
  }

 private:
  const uint8_t* Here() const { return begin_ + stream_.CurrentPosition(); }

  const uint8_t* base_;
  const uint8_t* begin_;
  int size_;
  mutable google::protobuf::io::CodedInputStream stream_;
};

// The int32 fields of the element records, by field number.
template <class T>
struct IntField {
  int number;
  const char* name;
  int32_t T::*member;
};
const IntField<LayerInfo> kLayerInfo[] = {{1, "layerType", &LayerInfo::layerType}};
const IntField<BlockInfo> kBlockInfo[] = {{1, "blockType", &BlockInfo::blockType},
                                          {2, "blockColor", &BlockInfo::blockColor},
                                          {3, "detailType", &BlockInfo::detailType},
                                          {4, "blockLife", &BlockInfo::blockLife}};
const IntField<DirectionInfo> kDirectionInfo[] = {{1, "directionType", &DirectionInfo::directionType}};
const IntField<MissionInfo> kMissionInfo[] = {
    {1, "missionType", &MissionInfo::missionType}, {2, "type", &MissionInfo::type},
    {3, "blockColor", &MissionInfo::blockColor},   {4, "detailType", &MissionInfo::detailType},
    {5, "missionCount", &MissionInfo::missionCount}, {6, "blockLife", &MissionInfo::blockLife}};
const IntField<SpawnInfo> kSpawnInfo[] = {
    {1, "blockType", &SpawnInfo::blockType}, {2, "detailType", &SpawnInfo::detailType},
    {3, "blockColor", &SpawnInfo::blockColor}, {4, "blockLife", &SpawnInfo::blockLife},
    {5, "max", &SpawnInfo::max},             {6, "min", &SpawnInfo::min},
    {7, "spawnCount", &SpawnInfo::spawnCount}, {8, "interval", &SpawnInfo::interval}};

struct NoExtraField {
  template <class T>
  bool operator()(Input&, uint32_t, const Path&, T&) const {
    return false;
  }
};

// Reads the fields of one message; the handlers below know their record's fields.
class Decoder {
 public:
  Decoder(std::vector<std::string>& invalidTexts, const DataBuilder::Sinks* sinks)
      : invalidTexts_(invalidTexts), sinks_(sinks) {}

  void ReadRoot(Input in, Root& root) {
    const Path at;
    while (uint32_t tag = in.Tag(at)) {
      switch (tag >> 3) {
        case 1:
          TopRecord(in, tag, "level", levels_, &DataBuilder::Sinks::level, root.levelData, &Decoder::ReadLevel);
          break;
        case 2:
          TopRecord(in, tag, "achievement", achievements_, &DataBuilder::Sinks::achievement, root.achievements,
                    &Decoder::ReadAchievement);
          break;
        case 10: ReadHolderKey(in, tag, root.options, "options"); break;
        case 11: ReadHolderKey(in, tag, root.tutorialdata, "tutorialdata"); break;
        case 12: ReadHolderKey(in, tag, root.gamedata, "gamedata"); break;
        default: in.Skip(tag, at);
      }
    }
  }

 private:
  // A level or an achievement: kept in the tree, or handed to its sink and dropped.
  template <class T>
  void TopRecord(Input& in, uint32_t tag, const char* kind, int& count,
                 std::function<void(const T&)> DataBuilder::Sinks::*sink,
                 std::optional<std::vector<std::shared_ptr<T>>>& list, void (Decoder::*read)(Input&, T&, const Path&)) {
    const Path at{nullptr, kind, count++};
    Input sub = Message(in, tag, at, nullptr);
    if (sinks_) {
      T v;
      (this->*read)(sub, v, at);
      if (sinks_->*sink) (sinks_->*sink)(v);
      return;
    }
    if (at.index >= DataBuilder::MaxKeptRecords)
      in.Fail(at.Text(), std::string("more than ") + std::to_string(DataBuilder::MaxKeptRecords) + " " + kind +
                             " records, the most a resource may hold",
              sub.Offset());
    auto v = std::make_shared<T>();
    (this->*read)(sub, *v, at);
    (list ? *list : list.emplace()).push_back(std::move(v));
  }

  // A known field must come with the wire type it fits.
  void Expect(const Input& in, uint32_t tag, int wire, const Path& at, const char* field) {
    if (static_cast<int>(tag & 7) != wire)
      in.Fail(at.Field(field),
              std::string("field ") + field + " (" + std::to_string(tag >> 3) + ") has a " + WireName(tag & 7) +
                  " value that does not fit it",
              in.Offset());
  }
  Input Message(Input& in, uint32_t tag, const Path& at, const char* field) {
    if ((tag & 7) != kLen) {
      const std::string where = field ? at.Field(field) : at.Text();
      in.Fail(where, std::string("a ") + WireName(tag & 7) + " value where a record belongs", in.Offset());
    }
    return in.Sub(at, field);
  }
  int32_t Int(Input& in, uint32_t tag, const Path& at, const char* field) {
    Expect(in, tag, kVarint, at, field);
    return static_cast<int32_t>(static_cast<uint32_t>(in.Varint(at, field)));
  }
  bool Bool(Input& in, uint32_t tag, const Path& at, const char* field) {
    Expect(in, tag, kVarint, at, field);
    return in.Varint(at, field) != 0;
  }
  // Texts are kept as they are; those that are not UTF-8 are noted with their place.
  std::string Text(Input& in, uint32_t tag, const Path& at, const char* field) {
    Expect(in, tag, kLen, at, field);
    Input sub = in.Sub(at, field);
    const std::string_view bytes = sub.Rest();
    const size_t bad = foundation::Utf8::InvalidAt(bytes);
    if (bad != std::string_view::npos)
      invalidTexts_.push_back(at.Field(field) + " at byte " + std::to_string(sub.Offset() + bad) +
                              ": text is not valid UTF-8");
    return std::string(bytes);
  }
  // One VARINT occurrence, or one packed run, appended.
  void Ints(Input& in, uint32_t tag, const Path& at, const char* field, std::optional<std::vector<int32_t>>& out) {
    auto& values = out ? *out : out.emplace();
    if ((tag & 7) == kLen) {
      Input run = in.Sub(at, field);
      while (!run.Done()) values.push_back(static_cast<int32_t>(static_cast<uint32_t>(run.Varint(at, field))));
      return;
    }
    values.push_back(Int(in, tag, at, field));
  }
  // An element of a repeated record field, appended; its int32 fields come from its
  // table, any other known field from `extra`.
  template <class T, size_t N, class Extra = NoExtraField>
  void Elements(Input& in, uint32_t tag, const Path& at, const char* field, std::optional<std::vector<T>>& out,
                const IntField<T> (&fields)[N], Extra extra = {}) {
    auto& list = out ? *out : out.emplace();
    const Path element{&at, field, static_cast<int>(list.size())};
    Input sub = Message(in, tag, element, nullptr);
    T v;
    while (uint32_t t = sub.Tag(element)) {
      const auto* f = std::find_if(std::begin(fields), std::end(fields),
                                   [&](const IntField<T>& x) { return x.number == static_cast<int>(t >> 3); });
      if (f != std::end(fields)) v.*(f->member) = Int(sub, t, element, f->name);
      else if (!extra(sub, t, element, v)) sub.Skip(t, element);
    }
    list.push_back(std::move(v));
  }

  void ReadLevel(Input& in, LevelData& v, const Path& at) {
    while (uint32_t tag = in.Tag(at)) {
      switch (tag >> 3) {
        case 1: v.stage = Int(in, tag, at, "stage"); break;
        case 2: {
          Input sub = Message(in, tag, at, "item");
          Item& item = v.item ? *v.item : v.item.emplace();
          const Path here{&at, "item"};
          while (uint32_t t = sub.Tag(here)) ReadItem(sub, t, here, item);
          break;
        }
        case 3: v.touchLimit = Int(in, tag, at, "touchLimit"); break;
        case 4: Ints(in, tag, at, "starCondition", v.starCondition); break;
        case 5: Elements(in, tag, at, "layerInfo", v.layerInfo, kLayerInfo); break;
        case 6: Elements(in, tag, at, "blockInfo", v.blockInfo, kBlockInfo); break;
        case 7: Elements(in, tag, at, "directionInfo", v.directionInfo, kDirectionInfo); break;
        case 8: Elements(in, tag, at, "missionInfo", v.missionInfo, kMissionInfo); break;
        case 9:
          Elements(in, tag, at, "spawnInfo", v.spawnInfo, kSpawnInfo,
                   [&](Input& e, uint32_t t, const Path& p, SpawnInfo& x) {
                     if ((t >> 3) != 9) return false;
                     Ints(e, t, p, "cols", x.cols);
                     return true;
                   });
          break;
        case 10: Ints(in, tag, at, "rate", v.rate); break;
        case 11: Ints(in, tag, at, "easyRate", v.easyRate); break;
        case 12: v.magicpotType = Int(in, tag, at, "magicpotType"); break;
        case 13: v.cobraType = Int(in, tag, at, "cobraType"); break;
        case 99: v.author = Text(in, tag, at, "author"); break;
        case 100: v.key = Text(in, tag, at, "key"); break;
        default: in.Skip(tag, at);
      }
    }
  }

  void ReadItem(Input& in, uint32_t tag, const Path& at, Item& v) {
    switch (tag >> 3) {
      case 1: v.isMarshmallowPop = Bool(in, tag, at, "isMarshmallowPop"); break;
      case 2: v.isCandyCorn = Bool(in, tag, at, "isCandyCorn"); break;
      case 3: v.isRocketChocolate = Bool(in, tag, at, "isRocketChocolate"); break;
      case 4: v.isUfo = Bool(in, tag, at, "isUfo"); break;
      case 5: v.isPalletCookie = Bool(in, tag, at, "isPalletCookie"); break;
      case 100: v.key = Text(in, tag, at, "key"); break;
      default: in.Skip(tag, at);
    }
  }

  void ReadAchievement(Input& in, Achievement& v, const Path& at) {
    while (uint32_t tag = in.Tag(at)) {
      switch (tag >> 3) {
        case 1: v.name = Text(in, tag, at, "name"); break;
        case 2: v.successtarget = Text(in, tag, at, "successtarget"); break;
        case 3: v.successcount = Int(in, tag, at, "successcount"); break;
        case 4: v.reward = Int(in, tag, at, "reward"); break;
        case 5: v.title = Text(in, tag, at, "title"); break;
        case 6: v.achievedDesc = Text(in, tag, at, "achievedDesc"); break;
        case 7: v.unAchievedDesc = Text(in, tag, at, "unAchievedDesc"); break;
        case 8: v.achievementkey = Text(in, tag, at, "achievementkey"); break;
        case 100: v.key = Text(in, tag, at, "key"); break;
        default: in.Skip(tag, at);
      }
    }
  }

  // The singleton holders merge into the ones the root's constructor made.
  template <class Holder>
  void ReadHolderKey(Input& in, uint32_t tag, std::shared_ptr<Holder>& holder, const char* name) {
    const Path at{nullptr, name};
    Input sub = Message(in, tag, at, nullptr);
    if (!holder) holder = std::make_shared<Holder>();
    while (uint32_t t = sub.Tag(at)) {
      if ((t >> 3) == 100) holder->key = Text(sub, t, at, "key");
      else sub.Skip(t, at);
    }
  }

  std::vector<std::string>& invalidTexts_;
  const DataBuilder::Sinks* sinks_;
  int levels_ = 0;
  int achievements_ = 0;
};

// --- writing -----------------------------------------------------------------------

struct Writer {
  bool every;
  template <class Set>
  void Int(int32_t value, Set set) const {
    if (every || value != 0) set(value);
  }
  template <class Set>
  void Bool(bool value, Set set) const {
    if (every || value) set(value);
  }
};

template <class Expected, class Actual>
void RequireExact(const Actual& instance, const char* expectedName) {
  if (typeid(instance) != typeid(Expected))
    throw DecodeError{std::string("DataBuilder.Serialize: expected ") + expectedName + " but got the subtype " +
                      typeid(instance).name()};
}

void WriteLevel(const Writer& w, const LevelData& v, pb::LevelData& m) {
  RequireExact<LevelData>(v, LevelData::TypeName);
  w.Int(v.stage, [&](int32_t x) { m.set_stage(x); });
  if (v.item) {
    auto* it = m.mutable_item();
    w.Bool(v.item->isMarshmallowPop, [&](bool x) { it->set_ismarshmallowpop(x); });
    w.Bool(v.item->isCandyCorn, [&](bool x) { it->set_iscandycorn(x); });
    w.Bool(v.item->isRocketChocolate, [&](bool x) { it->set_isrocketchocolate(x); });
    w.Bool(v.item->isUfo, [&](bool x) { it->set_isufo(x); });
    w.Bool(v.item->isPalletCookie, [&](bool x) { it->set_ispalletcookie(x); });
    if (v.item->key) it->set_key(*v.item->key);
  }
  w.Int(v.touchLimit, [&](int32_t x) { m.set_touchlimit(x); });
  if (v.starCondition) m.mutable_starcondition()->Add(v.starCondition->begin(), v.starCondition->end());
  if (v.layerInfo)
    for (const auto& e : *v.layerInfo) {
      auto* x = m.add_layerinfo();
      w.Int(e.layerType, [&](int32_t y) { x->set_layertype(y); });
    }
  if (v.blockInfo)
    for (const auto& e : *v.blockInfo) {
      auto* x = m.add_blockinfo();
      w.Int(e.blockType, [&](int32_t y) { x->set_blocktype(y); });
      w.Int(e.blockColor, [&](int32_t y) { x->set_blockcolor(y); });
      w.Int(e.detailType, [&](int32_t y) { x->set_detailtype(y); });
      w.Int(e.blockLife, [&](int32_t y) { x->set_blocklife(y); });
    }
  if (v.directionInfo)
    for (const auto& e : *v.directionInfo) {
      auto* x = m.add_directioninfo();
      w.Int(e.directionType, [&](int32_t y) { x->set_directiontype(y); });
    }
  if (v.missionInfo)
    for (const auto& e : *v.missionInfo) {
      auto* x = m.add_missioninfo();
      w.Int(e.missionType, [&](int32_t y) { x->set_missiontype(y); });
      w.Int(e.type, [&](int32_t y) { x->set_type(y); });
      w.Int(e.blockColor, [&](int32_t y) { x->set_blockcolor(y); });
      w.Int(e.detailType, [&](int32_t y) { x->set_detailtype(y); });
      w.Int(e.missionCount, [&](int32_t y) { x->set_missioncount(y); });
      w.Int(e.blockLife, [&](int32_t y) { x->set_blocklife(y); });
    }
  if (v.spawnInfo)
    for (const auto& e : *v.spawnInfo) {
      auto* x = m.add_spawninfo();
      w.Int(e.blockType, [&](int32_t y) { x->set_blocktype(y); });
      w.Int(e.detailType, [&](int32_t y) { x->set_detailtype(y); });
      w.Int(e.blockColor, [&](int32_t y) { x->set_blockcolor(y); });
      w.Int(e.blockLife, [&](int32_t y) { x->set_blocklife(y); });
      w.Int(e.max, [&](int32_t y) { x->set_max(y); });
      w.Int(e.min, [&](int32_t y) { x->set_min(y); });
      w.Int(e.spawnCount, [&](int32_t y) { x->set_spawncount(y); });
      w.Int(e.interval, [&](int32_t y) { x->set_interval(y); });
      if (e.cols) x->mutable_cols()->Add(e.cols->begin(), e.cols->end());
    }
  if (v.rate) m.mutable_rate()->Add(v.rate->begin(), v.rate->end());
  if (v.easyRate) m.mutable_easyrate()->Add(v.easyRate->begin(), v.easyRate->end());
  // A reader's new level starts at NORMAL, so EASY (0) must be written as well as every
  // other value to survive a round trip.
  m.set_magicpottype(v.magicpotType);
  m.set_cobratype(v.cobraType);
  if (v.author) m.set_author(*v.author);
  if (v.key) m.set_key(*v.key);
}

void WriteAchievement(const Writer& w, const Achievement& v, pb::Achievement& m) {
  RequireExact<Achievement>(v, Achievement::TypeName);
  if (v.name) m.set_name(*v.name);
  if (v.successtarget) m.set_successtarget(*v.successtarget);
  w.Int(v.successcount, [&](int32_t x) { m.set_successcount(x); });
  w.Int(v.reward, [&](int32_t x) { m.set_reward(x); });
  if (v.title) m.set_title(*v.title);
  if (v.achievedDesc) m.set_achieveddesc(*v.achievedDesc);
  if (v.unAchievedDesc) m.set_unachieveddesc(*v.unAchievedDesc);
  if (v.achievementkey) m.set_achievementkey(*v.achievementkey);
  if (v.key) m.set_key(*v.key);
}

}  // namespace

int DataBuilder::GetKeyImpl(const std::type_info& type) {
  static const std::unordered_map<std::type_index, int> keys = {
      {typeid(Achievement), 0}, {typeid(BlockInfo), 1}, {typeid(DirectionInfo), 2}, {typeid(GameData), 3},
      {typeid(Item), 4},        {typeid(LayerInfo), 5}, {typeid(LevelData), 6},     {typeid(LimitCondition), 7},
      {typeid(MissionInfo), 8}, {typeid(Options), 9},   {typeid(Root), 10},         {typeid(SpawnInfo), 11},
      {typeid(Tutorial), 12}};
  auto it = keys.find(type);
  return it == keys.end() ? -1 : it->second;
}

std::shared_ptr<Root> DataBuilder::DeserializeRoot(const uint8_t* data, size_t size, std::string* error) {
  return Decode(data, size, nullptr, error);
}

std::shared_ptr<Root> DataBuilder::DeserializeEach(const uint8_t* data, size_t size, const Sinks& sinks,
                                                   std::string* error) {
  return Decode(data, size, &sinks, error);
}

std::shared_ptr<Root> DataBuilder::Decode(const uint8_t* data, size_t size, const Sinks* sinks, std::string* error) {
  invalidTexts_.clear();
  if (size > MaxResourceBytes) {
    if (error)
      *error = "resource is " + std::to_string(size) + " bytes, more than the " + std::to_string(MaxResourceBytes) +
               " allowed";
    return nullptr;
  }
  try {
    auto root = std::make_shared<Root>();
    Decoder(invalidTexts_, sinks).ReadRoot(Input(data, data, data + size), *root);
    return root;
  } catch (const DecodeError& e) {
    // The partial tree dies here, and its holders leave the pool with it.
    invalidTexts_.clear();
    if (error) *error = e.text;
    return nullptr;
  }
}

bool DataBuilder::Serialize(const Root& root, std::string& out, WriteMode mode, std::string* error) {
  try {
    RequireExact<Root>(root, Root::FullName);
    const Writer w{mode == WriteMode::EveryField};
    pb::Root m;
    if (root.levelData)
      for (const auto& level : *root.levelData)
        if (level) WriteLevel(w, *level, *m.add_leveldata());
    if (root.achievements)
      for (const auto& a : *root.achievements)
        if (a) WriteAchievement(w, *a, *m.add_achievements());
    if (root.options) {
      RequireExact<Options>(*root.options, Options::TypeName);
      auto* x = m.mutable_options();
      if (root.options->key) x->set_key(*root.options->key);
    }
    if (root.tutorialdata) {
      RequireExact<Tutorial>(*root.tutorialdata, Tutorial::TypeName);
      auto* x = m.mutable_tutorialdata();
      if (root.tutorialdata->key) x->set_key(*root.tutorialdata->key);
    }
    if (root.gamedata) {
      RequireExact<GameData>(*root.gamedata, GameData::TypeName);
      auto* x = m.mutable_gamedata();
      if (root.gamedata->key) x->set_key(*root.gamedata->key);
    }
    out.clear();
    if (!m.SerializeToString(&out)) throw DecodeError{"DataBuilder.Serialize: the runtime refused the tree"};
    return true;
  } catch (const DecodeError& e) {
    if (error) *error = e.text;
    return false;
  }
}

}  // namespace Data
