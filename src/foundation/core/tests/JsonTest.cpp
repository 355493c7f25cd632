#include "src/foundation/core/SimpleJsonConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "src/foundation/core/CompactJsonSerializer.h"
#include "src/foundation/core/Guid.h"
#include "src/foundation/core/TabbedJsonSerializer.h"

namespace probe {

enum class Kind { None, Coin, BigBox };
NLOHMANN_JSON_SERIALIZE_ENUM(Kind, {{Kind::None, "None"}, {Kind::Coin, "Coin"}, {Kind::BigBox, "BigBox"}})

struct Pair {
  int a = 0;
  std::string b;
};
NF_JSON_RECORD(Pair, a, b)

struct Record {
  std::string name;
  int64_t big = 0;
  float ratio = 0;
  double score = 0;
  bool flag = false;
  Kind kind = Kind::None;
  std::vector<int> list;
  std::map<std::string, int> counts;
  Pair pair;
};
NF_JSON_RECORD(Record, name, big, ratio, score, flag, kind, list, counts, pair)

bool operator==(const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }
bool operator==(const Record& x, const Record& y) {
  return x.name == y.name && x.big == y.big && x.ratio == y.ratio && x.score == y.score && x.flag == y.flag &&
         x.kind == y.kind && x.list == y.list && x.counts == y.counts && x.pair == y.pair;
}

}  // namespace probe

namespace {

using foundation::Json;
using foundation::SimpleJsonConverter;
using foundation::TabbedJsonSerializer;

std::string Tabbed(const Json& j) { return TabbedJsonSerializer().Serialize(j); }

TEST(TabbedJsonSerializerTest, WritesTheFacadeConventionsByteForByte) {
  Json nested = Json::object();
  nested["o"] = Json::object({{"k", Json::array({1, 2})}});
  nested["e"] = Json::array();
  nested["n"] = Json::object();
  struct Case {
    const char* name;
    Json value;
    std::string expected;
  };
  const Case cases[] = {
      {"two members", Json(probe::Pair{1, "x"}), "{\n\t\"a\":1,\n\t\"b\":\"x\"\n}"},
      {"nesting indents one tab per level", nested,
       "{\n\t\"o\":{\n\t\t\"k\":[\n\t\t\t1,\n\t\t\t2\n\t\t]\n\t},\n\t\"e\":[],\n\t\"n\":{}\n}"},
      {"korean and angle bracket escaped", Json("\xea\xb0\x80<a>"), "\"\\uAC00\\u003Ca>\""},
      {"named control escapes", Json("q\"b\\\b\t\n\f\r"), "\"q\\\"b\\\\\\b\\t\\n\\f\\r\""},
      {"other controls and DEL as \\u", Json(std::string("\x01\x1f\x7f", 3)), "\"\\u0001\\u001F\\u007F\""},
      {"beyond the basic plane as two escapes", Json("\xf0\x9f\x98\x80"), "\"\\uD83D\\uDE00\""},
      {"broken UTF-8 becomes a replacement", Json(std::string("a\xc3", 2)), "\"a\\uFFFD\""},
      {"int64 above 2^53 quoted", Json(int64_t{9007199254740993}), "\"9007199254740993\""},
      {"negative int64 beyond a double quoted", Json(int64_t{-9007199254740993}), "\"-9007199254740993\""},
      {"uint64 max quoted", Json(std::numeric_limits<uint64_t>::max()), "\"18446744073709551615\""},
      {"2^53 plain", Json(int64_t{9007199254740992}), "9007199254740992"},
      {"small integer plain", Json(42), "42"},
      {"NaN is null", Json(std::nan("")), "null"},
      {"infinity is null", Json(std::numeric_limits<double>::infinity()), "null"},
      {"whole double keeps a decimal place", Json(5.0), "5.0"},
      {"shortest double", Json(0.1), "0.1"},
      {"float by its shortest text", foundation::JsonValueOf(0.1f), "0.1"},
      {"floats in a list", foundation::JsonValueOf(std::vector<float>{0.3f, 2.f}), "[\n\t0.3,\n\t2.0\n]"},
      {"floats in a map", foundation::JsonValueOf(std::map<std::string, float>{{"r", 0.7f}}), "{\n\t\"r\":0.7\n}"},
      {"large double in exponent form", Json(1e21), "1E+21"},
      {"1e15 in exponent form", Json(1e15), "1E+15"},
      {"just below 1e15 plain", Json(123456789012345.0), "123456789012345.0"},
      {"small double plain", Json(0.0001), "0.0001"},
      {"smaller double in exponent form", Json(0.00001), "1E-05"},
      {"negative fraction", Json(-2.5), "-2.5"},
      {"zero", Json(0.0), "0.0"},
      {"booleans and null", Json::array({true, false, nullptr}), "[\n\ttrue,\n\tfalse,\n\tnull\n]"},
      {"enum by name", Json(probe::Kind::BigBox), "\"BigBox\""},
      {"map in its order", Json(std::map<std::string, int>{{"x", 1}, {"y", 2}}), "{\n\t\"x\":1,\n\t\"y\":2\n}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Tabbed(c.value), c.expected);
  }
}

TEST(TabbedJsonSerializerTest, DepthBeyondTwentyFiveFails) {
  auto nest = [](int levels) {
    Json j = Json::array();
    for (int i = 1; i < levels; ++i) j = Json::array({j});
    return j;
  };
  EXPECT_NO_THROW(Tabbed(nest(25)));
  try {
    Tabbed(nest(26));
    FAIL() << "no error";
  } catch (const foundation::JsonSerializationException& e) {
    EXPECT_STREQ(e.what(), "The maxiumum depth of 25 was exceeded. Check for cycles in object graph.");
  }
}

TEST(TabbedJsonSerializerTest, DatesFlagsAndTheirTexts) {
  foundation::JsonDateTime utc{2024, 1, 2, 3, 4, 5, true};
  foundation::JsonDateTime plain{2024, 1, 2, 3, 4, 5, false};
  EXPECT_EQ(Tabbed(Json(utc.Format())), "\"2024-01-02T03:04:05Z\"");
  EXPECT_EQ(Tabbed(Json(plain.Format())), "\"2024-01-02T03:04:05\"");
  auto back = foundation::JsonDateTime::Parse("2024-01-02T03:04:05.123Z");
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->universal);
  EXPECT_EQ(back->Format(), "2024-01-02T03:04:05Z");
  for (const char* bad : {"", "2024-01-02", "2024-13-02T03:04:05", "2024-01-02T03:04:05+09", "x024-01-02T03:04:05"})
    EXPECT_FALSE(foundation::JsonDateTime::Parse(bad)) << bad;

  const std::vector<std::pair<uint64_t, std::string>> members{{0, "None"}, {1, "A"}, {2, "B"}, {4, "C"}};
  EXPECT_EQ(foundation::FlagsEnumText(0, members), "None");
  EXPECT_EQ(foundation::FlagsEnumText(2, members), "B");
  EXPECT_EQ(foundation::FlagsEnumText(5, members), "A, C");
  EXPECT_EQ(foundation::FlagsEnumText(9, members), "9");
}

TEST(TabbedJsonSerializerTest, ReaderTakesBareNamesAndNullsAsZeroValues) {
  EXPECT_EQ(SimpleJsonConverter::Deserialize<probe::Pair>("{a:1}").a, 1);
  auto p = SimpleJsonConverter::Deserialize<probe::Pair>("{ a : 2 , \"b\":\"a:b, c:{d}\" }");
  EXPECT_EQ(p.a, 2);
  EXPECT_EQ(p.b, "a:b, c:{d}");  // names inside texts are left alone
  auto nulls = SimpleJsonConverter::Deserialize<probe::Record>("{\"big\":null,\"flag\":null,\"name\":null}");
  EXPECT_EQ(nulls.big, 0);
  EXPECT_FALSE(nulls.flag);
  EXPECT_EQ(nulls.name, "");
  auto arr = SimpleJsonConverter::Deserialize<std::vector<probe::Pair>>("[{a:1},{a:2,b:\"q\"}]");
  ASSERT_EQ(arr.size(), 2u);
  EXPECT_EQ(arr[1].b, "q");
}

TEST(TabbedJsonSerializerTest, ReaderErrorsReachTheCaller) {
  for (const char* bad : {"{\"a\":1", "{\"a\" 1}", "{,}", "", "{\"b\":\"unterminated}"})
    EXPECT_THROW(SimpleJsonConverter::Deserialize<probe::Pair>(bad), std::exception) << bad;
  EXPECT_THROW(SimpleJsonConverter::Deserialize<probe::Record>("{\"big\":\"12x\"}"), std::exception);
}

TEST(TabbedJsonSerializerTest, EveryWrittenTextReadsBackEqual) {
  probe::Record r;
  r.name = "\xea\xb0\x80<\"\\\n";
  r.big = 9007199254740993;
  r.ratio = 0.3f;
  r.score = -1.25e-7;
  r.flag = true;
  r.kind = probe::Kind::Coin;
  r.list = {3, 1, 2};
  r.counts = {{"k", 7}};
  r.pair = {5, "x"};
  std::string text = SimpleJsonConverter::Serialize(r);
  EXPECT_EQ(text.find("\"big\":\"9007199254740993\""), text.find("\"big\""));
  EXPECT_TRUE(SimpleJsonConverter::Deserialize<probe::Record>(text) == r) << text;
}

TEST(SimpleJsonConverterTest, SelectsTheTabbedBackEndAndStartUpHooksKeepIt) {
  SimpleJsonConverter::SetSerializer(nullptr);
  foundation::CompactJsonSerializer::Initialize();
  auto chosen = SimpleJsonConverter::Serializer();
  EXPECT_NE(dynamic_cast<TabbedJsonSerializer*>(chosen.get()), nullptr);
  foundation::TabbedJsonSerializer::Initialize();
  EXPECT_EQ(SimpleJsonConverter::Serializer(), chosen);

  auto compact = std::make_shared<foundation::CompactJsonSerializer>();
  SimpleJsonConverter::SetSerializer(compact);
  EXPECT_EQ(SimpleJsonConverter::Serialize(probe::Pair{1, "x"}), "{\"a\":1,\"b\":\"x\"}");
  SimpleJsonConverter::SetSerializer(nullptr);
}

TEST(SimpleJsonConverterTest, NoImplementationIsAnError) {
  SimpleJsonConverter::SetSerializer(nullptr);
  auto saved = SimpleJsonConverter::Registrations();
  SimpleJsonConverter::Registrations().assign({[] { return std::shared_ptr<foundation::ISimpleJsonSerializer>(); }});
  try {
    SimpleJsonConverter::Serialize(1);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Serializer Not Initialized");
  }
  SimpleJsonConverter::Registrations() = saved;
}

}  // namespace

namespace probe {

struct Tagged {
  foundation::Guid id;
};
NF_JSON_RECORD(Tagged, id)

}  // namespace probe

namespace {

TEST(TabbedJsonSerializerTest, GuidsAsQuotedHyphenatedHex) {
  const auto id = foundation::Guid::TryParse("0F8FAD5B-D9CB-469F-A165-70867728950E");
  ASSERT_TRUE(id);
  const std::string text = SimpleJsonConverter::Serialize(probe::Tagged{*id});
  EXPECT_EQ(text, "{\n\t\"id\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"\n}");
  EXPECT_EQ(SimpleJsonConverter::Deserialize<probe::Tagged>(text).id, *id);
  EXPECT_EQ(SimpleJsonConverter::Serialize(probe::Tagged{}), "{\n\t\"id\":\"00000000-0000-0000-0000-000000000000\"\n}");

  for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bd9cb469fa16570867728950e",
                          "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e}",
                          "0f8fad5b-d9cb-469fa-165-70867728950e"}) {
    EXPECT_FALSE(foundation::Guid::TryParse(bad)) << bad;
    EXPECT_THROW(SimpleJsonConverter::Deserialize<probe::Tagged>(std::string("{\"id\":\"") + bad + "\"}"),
                 foundation::JsonSerializationException)
        << bad;
  }
  std::set<foundation::Guid> made;
  for (int i = 0; i < 1000; ++i) {
    const auto g = foundation::Guid::NewGuid();
    EXPECT_EQ(g.ToString()[14], '4') << "version 4";
    EXPECT_NE(std::string("89ab").find(g.ToString()[19]), std::string::npos) << "standard variant";
    made.insert(g);
  }
  EXPECT_EQ(made.size(), 1000u);
}

}  // namespace
