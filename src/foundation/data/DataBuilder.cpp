#include "src/foundation/data/DataBuilder.h"

#include <typeindex>
#include <unordered_map>

#include <google/protobuf/arena.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/wire_format_lite.h>

#include "foundation/data/DataRoot.pb.h"

namespace Data {
namespace pb = ninefold::datapb;
using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::io::CodedInputStream;
using google::protobuf::internal::WireFormatLite;

namespace {

struct DecodeError {
  std::string text;
};

std::string WireName(int wire) {
  switch (wire) {
    case 0: return "varint";
    case 1: return "64-bit";
    case 2: return "length-delimited";
    case 3: return "group start";
    case 4: return "group end";
    case 5: return "32-bit";
    default: return "wire type " + std::to_string(wire);
  }
}

// The format reads a known field number only with the wire type it fits (a repeated
// int32 also packed); the runtime would quietly keep anything else as unknown.
void CheckUnknown(const Message& m, const std::string& where) {
  const auto& unknown = m.GetReflection()->GetUnknownFields(m);
  for (int i = 0; i < unknown.field_count(); ++i) {
    const auto& f = unknown.field(i);
    if (const FieldDescriptor* known = m.GetDescriptor()->FindFieldByNumber(f.number())) {
      static const char* kinds[] = {"varint", "32-bit", "64-bit", "length-delimited", "group"};
      throw DecodeError{where + (where.empty() ? "" : ", ") + "field " + known->name() + " (" +
                        std::to_string(f.number()) + ") has a " + kinds[f.type()] + " value that does not fit it"};
    }
  }
}

// Generated messages answer this without reflection; it runs for every element.
template <class M>
bool HasUnknown(const M& m) {
  return m.unknown_fields().field_count() > 0;
}

// Where a stream the runtime refused goes wrong: walks it field by field.
bool Locate(CodedInputStream& in, const Descriptor* type, std::string path, int depth, std::string& where,
            bool top = false) {
  int levelIndex = -1;
  while (true) {
    const uint32_t tag = in.ReadTag();
    if (tag == 0) {
      if (in.ConsumedEntireMessage() || top) return true;
      where = path + (path.empty() ? "" : ": ") + "bad field key";
      return false;
    }
    const int number = static_cast<int>(tag >> 3);
    const int wire = static_cast<int>(tag & 7);
    const FieldDescriptor* field = type->FindFieldByNumber(number);
    std::string fieldPath = path;
    if (top && number == 1) {
      ++levelIndex;
      fieldPath = "level " + std::to_string(levelIndex);
    } else {
      fieldPath += (path.empty() ? "" : ".") + (field ? field->name() : "field " + std::to_string(number));
    }
    if (field && field->type() == FieldDescriptor::TYPE_MESSAGE && wire == 2 && depth < 16) {
      uint32_t length = 0;
      if (!in.ReadVarint32(&length)) {
        where = fieldPath + ": bad length";
        return false;
      }
      if (in.BytesUntilLimit() >= 0 && length > static_cast<uint32_t>(in.BytesUntilLimit())) {
        where = fieldPath + ": length " + std::to_string(length) + " runs past the end";
        return false;
      }
      auto limit = in.PushLimit(static_cast<int>(length));
      if (!Locate(in, field->message_type(), fieldPath, depth + 1, where)) return false;
      in.PopLimit(limit);
      continue;
    }
    if (!WireFormatLite::SkipField(&in, tag)) {
      where = fieldPath + ": truncated or malformed " + WireName(wire) + " value";
      return false;
    }
  }
}

std::string Describe(const uint8_t* data, size_t size) {
  CodedInputStream in(data, static_cast<int>(size));
  auto limit = in.PushLimit(static_cast<int>(size));
  std::string where;
  if (!Locate(in, pb::Root::descriptor(), "", 0, where, true)) return where;
  in.PopLimit(limit);
  return "malformed stream";
}

std::optional<std::vector<int32_t>> Ints(const google::protobuf::RepeatedField<int32_t>& r) {
  if (r.empty()) return std::nullopt;
  return std::vector<int32_t>(r.begin(), r.end());
}

void ReadItem(const pb::Item& m, Item& v) {
  if (m.has_ismarshmallowpop()) v.isMarshmallowPop = m.ismarshmallowpop();
  if (m.has_iscandycorn()) v.isCandyCorn = m.iscandycorn();
  if (m.has_isrocketchocolate()) v.isRocketChocolate = m.isrocketchocolate();
  if (m.has_isufo()) v.isUfo = m.isufo();
  if (m.has_ispalletcookie()) v.isPalletCookie = m.ispalletcookie();
  if (m.has_key()) v.key = m.key();
}

std::shared_ptr<LevelData> ReadLevel(const pb::LevelData& m, int index) {
  const std::string where = "level " + std::to_string(index);
  if (HasUnknown(m)) CheckUnknown(m, where);
  auto v = std::make_shared<LevelData>();
  if (m.has_stage()) v->stage = m.stage();
  if (m.has_item()) {
    if (HasUnknown(m.item())) CheckUnknown(m.item(), where + ", item");
    v->item.emplace();
    ReadItem(m.item(), *v->item);
  }
  if (m.has_touchlimit()) v->touchLimit = m.touchlimit();
  v->starCondition = Ints(m.starcondition());
  if (m.layerinfo_size() > 0) {
    auto& out = v->layerInfo.emplace();
    out.reserve(m.layerinfo_size());
    for (const auto& e : m.layerinfo()) {
      if (HasUnknown(e)) CheckUnknown(e, where + ", layerInfo");
      out.emplace_back(e.layertype());
    }
  }
  if (m.blockinfo_size() > 0) {
    auto& out = v->blockInfo.emplace();
    out.reserve(m.blockinfo_size());
    for (const auto& e : m.blockinfo()) {
      if (HasUnknown(e)) CheckUnknown(e, where + ", blockInfo");
      BlockInfo b;
      b.blockType = e.blocktype();
      b.blockColor = e.blockcolor();
      b.detailType = e.detailtype();
      b.blockLife = e.blocklife();
      out.push_back(b);
    }
  }
  if (m.directioninfo_size() > 0) {
    auto& out = v->directionInfo.emplace();
    out.reserve(m.directioninfo_size());
    for (const auto& e : m.directioninfo()) {
      if (HasUnknown(e)) CheckUnknown(e, where + ", directionInfo");
      DirectionInfo d;
      d.directionType = e.directiontype();
      out.push_back(d);
    }
  }
  if (m.missioninfo_size() > 0) {
    auto& out = v->missionInfo.emplace();
    for (const auto& e : m.missioninfo()) {
      if (HasUnknown(e)) CheckUnknown(e, where + ", missionInfo");
      MissionInfo x;
      x.missionType = e.missiontype();
      x.type = e.type();
      x.blockColor = e.blockcolor();
      x.detailType = e.detailtype();
      x.missionCount = e.missioncount();
      x.blockLife = e.blocklife();
      out.push_back(x);
    }
  }
  if (m.spawninfo_size() > 0) {
    auto& out = v->spawnInfo.emplace();
    for (const auto& e : m.spawninfo()) {
      if (HasUnknown(e)) CheckUnknown(e, where + ", spawnInfo");
      SpawnInfo x;
      x.blockType = e.blocktype();
      x.detailType = e.detailtype();
      x.blockColor = e.blockcolor();
      x.blockLife = e.blocklife();
      x.max = e.max();
      x.min = e.min();
      x.spawnCount = e.spawncount();
      x.interval = e.interval();
      x.cols = Ints(e.cols());
      out.push_back(std::move(x));
    }
  }
  v->rate = Ints(m.rate());
  v->easyRate = Ints(m.easyrate());
  if (m.has_magicpottype()) v->magicpotType = m.magicpottype();
  if (m.has_cobratype()) v->cobraType = m.cobratype();
  if (m.has_author()) v->author = m.author();
  if (m.has_key()) v->key = m.key();
  return v;
}

std::shared_ptr<Achievement> ReadAchievement(const pb::Achievement& m, int index) {
  if (HasUnknown(m)) CheckUnknown(m, "achievement " + std::to_string(index));
  auto v = std::make_shared<Achievement>();
  if (m.has_name()) v->name = m.name();
  if (m.has_successtarget()) v->successtarget = m.successtarget();
  if (m.has_successcount()) v->successcount = m.successcount();
  if (m.has_reward()) v->reward = m.reward();
  if (m.has_title()) v->title = m.title();
  if (m.has_achieveddesc()) v->achievedDesc = m.achieveddesc();
  if (m.has_unachieveddesc()) v->unAchievedDesc = m.unachieveddesc();
  if (m.has_achievementkey()) v->achievementkey = m.achievementkey();
  if (m.has_key()) v->key = m.key();
  return v;
}

// --- writing -----------------------------------------------------------------------

struct Writer {
  bool every;
  template <class Set>
  void Int(int32_t value, int32_t defaultValue, Set set) const {
    if (every || value != defaultValue) set(value);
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
  w.Int(v.stage, 0, [&](int32_t x) { m.set_stage(x); });
  if (v.item) {
    auto* it = m.mutable_item();
    w.Bool(v.item->isMarshmallowPop, [&](bool x) { it->set_ismarshmallowpop(x); });
    w.Bool(v.item->isCandyCorn, [&](bool x) { it->set_iscandycorn(x); });
    w.Bool(v.item->isRocketChocolate, [&](bool x) { it->set_isrocketchocolate(x); });
    w.Bool(v.item->isUfo, [&](bool x) { it->set_isufo(x); });
    w.Bool(v.item->isPalletCookie, [&](bool x) { it->set_ispalletcookie(x); });
    if (v.item->key) it->set_key(*v.item->key);
  }
  w.Int(v.touchLimit, 0, [&](int32_t x) { m.set_touchlimit(x); });
  if (v.starCondition) m.mutable_starcondition()->Add(v.starCondition->begin(), v.starCondition->end());
  if (v.layerInfo)
    for (const auto& e : *v.layerInfo) {
      auto* x = m.add_layerinfo();
      w.Int(e.layerType, 0, [&](int32_t y) { x->set_layertype(y); });
    }
  if (v.blockInfo)
    for (const auto& e : *v.blockInfo) {
      auto* x = m.add_blockinfo();
      w.Int(e.blockType, 0, [&](int32_t y) { x->set_blocktype(y); });
      w.Int(e.blockColor, 0, [&](int32_t y) { x->set_blockcolor(y); });
      w.Int(e.detailType, 0, [&](int32_t y) { x->set_detailtype(y); });
      w.Int(e.blockLife, 0, [&](int32_t y) { x->set_blocklife(y); });
    }
  if (v.directionInfo)
    for (const auto& e : *v.directionInfo) {
      auto* x = m.add_directioninfo();
      w.Int(e.directionType, 0, [&](int32_t y) { x->set_directiontype(y); });
    }
  if (v.missionInfo)
    for (const auto& e : *v.missionInfo) {
      auto* x = m.add_missioninfo();
      w.Int(e.missionType, 0, [&](int32_t y) { x->set_missiontype(y); });
      w.Int(e.type, 0, [&](int32_t y) { x->set_type(y); });
      w.Int(e.blockColor, 0, [&](int32_t y) { x->set_blockcolor(y); });
      w.Int(e.detailType, 0, [&](int32_t y) { x->set_detailtype(y); });
      w.Int(e.missionCount, 0, [&](int32_t y) { x->set_missioncount(y); });
      w.Int(e.blockLife, 0, [&](int32_t y) { x->set_blocklife(y); });
    }
  if (v.spawnInfo)
    for (const auto& e : *v.spawnInfo) {
      auto* x = m.add_spawninfo();
      w.Int(e.blockType, 0, [&](int32_t y) { x->set_blocktype(y); });
      w.Int(e.detailType, 0, [&](int32_t y) { x->set_detailtype(y); });
      w.Int(e.blockColor, 0, [&](int32_t y) { x->set_blockcolor(y); });
      w.Int(e.blockLife, 0, [&](int32_t y) { x->set_blocklife(y); });
      w.Int(e.max, 0, [&](int32_t y) { x->set_max(y); });
      w.Int(e.min, 0, [&](int32_t y) { x->set_min(y); });
      w.Int(e.spawnCount, 0, [&](int32_t y) { x->set_spawncount(y); });
      w.Int(e.interval, 0, [&](int32_t y) { x->set_interval(y); });
      if (e.cols) x->mutable_cols()->Add(e.cols->begin(), e.cols->end());
    }
  if (v.rate) m.mutable_rate()->Add(v.rate->begin(), v.rate->end());
  if (v.easyRate) m.mutable_easyrate()->Add(v.easyRate->begin(), v.easyRate->end());
  // These two default to NORMAL, so EASY (0) must be written to survive a round trip.
  w.Int(v.magicpotType, LevelData::DefaultMagicpotType, [&](int32_t x) { m.set_magicpottype(x); });
  w.Int(v.cobraType, LevelData::DefaultCobraType, [&](int32_t x) { m.set_cobratype(x); });
  if (v.author) m.set_author(*v.author);
  if (v.key) m.set_key(*v.key);
}

void WriteAchievement(const Writer& w, const Achievement& v, pb::Achievement& m) {
  RequireExact<Achievement>(v, Achievement::TypeName);
  if (v.name) m.set_name(*v.name);
  if (v.successtarget) m.set_successtarget(*v.successtarget);
  w.Int(v.successcount, 0, [&](int32_t x) { m.set_successcount(x); });
  w.Int(v.reward, 0, [&](int32_t x) { m.set_reward(x); });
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
  auto fail = [&](const std::string& text) -> std::shared_ptr<Root> {
    if (error) *error = text;
    return nullptr;
  };
  if (size > MaxResourceBytes)
    return fail("resource is " + std::to_string(size) + " bytes, more than the " + std::to_string(MaxResourceBytes) +
                " allowed");
  // One arena for the whole message tree: a resource holds hundreds of thousands of them.
  google::protobuf::Arena arena;
  pb::Root& message = *google::protobuf::Arena::CreateMessage<pb::Root>(&arena);
  if (!message.ParseFromArray(data, static_cast<int>(size))) return fail(Describe(data, size));
  try {
    if (HasUnknown(message)) CheckUnknown(message, "");
    auto root = std::make_shared<Root>();
    if (message.has_options()) {
      if (HasUnknown(message.options())) CheckUnknown(message.options(), "options");
      if (message.options().has_key()) root->options->key = message.options().key();
    }
    if (message.has_tutorialdata()) {
      if (HasUnknown(message.tutorialdata())) CheckUnknown(message.tutorialdata(), "tutorialdata");
      if (message.tutorialdata().has_key()) root->tutorialdata->key = message.tutorialdata().key();
    }
    if (message.has_gamedata()) {
      if (HasUnknown(message.gamedata())) CheckUnknown(message.gamedata(), "gamedata");
      if (message.gamedata().has_key()) root->gamedata->key = message.gamedata().key();
    }
    if (message.leveldata_size() > 0) {
      auto& levels = root->levelData.emplace();
      levels.reserve(message.leveldata_size());
      for (int i = 0; i < message.leveldata_size(); ++i) levels.push_back(ReadLevel(message.leveldata(i), i));
    }
    if (message.achievements_size() > 0) {
      auto& list = root->achievements.emplace();
      for (int i = 0; i < message.achievements_size(); ++i)
        list.push_back(ReadAchievement(message.achievements(i), i));
    }
    return root;
  } catch (const DecodeError& e) {
    return fail(e.text);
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
