// The streaming writer gives the same text as the value tree's tab-indented dump, and
// turns bytes that are not UTF-8 into \uFFFD instead of failing.
#include <gtest/gtest.h>

#include "src/foundation/data/JsonFields.h"
#include "src/foundation/data/JsonTextWriter.h"
#include "src/foundation/datetime/Utf8.h"

namespace {

using foundation::Json;
using foundation::JsonTextWriter;

void Write(JsonTextWriter& w, const Json& v) {
  switch (v.type()) {
    case Json::value_t::object:
      w.BeginObject();
      for (auto it = v.begin(); it != v.end(); ++it) {
        w.Key(it.key());
        Write(w, *it);
      }
      w.EndObject();
      return;
    case Json::value_t::array:
      w.BeginArray();
      for (const auto& e : v) Write(w, e);
      w.EndArray();
      return;
    case Json::value_t::string: w.String(v.get<std::string>()); return;
    case Json::value_t::boolean: w.Bool(v.get<bool>()); return;
    case Json::value_t::number_integer: w.Int(v.get<int64_t>()); return;
    default: w.Null(); return;
  }
}

TEST(JsonTextWriterTest, SameTextAsTheTabbedDump) {
  const Json values[] = {
      Json::object(),
      Json::array(),
      Json{{"a", 1}},
      Json{{"levelData", Json::array({Json::object(), Json{{"stage", -2147483647 - 1}, {"rate", {0, 5}}}})},
           {"achievements", nullptr},
           {"options", Json{{"key", "options"}}},
           {"empty", Json::array()},
           {"text", "quote \" slash \\ tab \t line \n bell \x07 del \x7f \xed\x95\x9c\xea\xb8\x80 <"}},
      Json::array({Json::array({Json::array()}), true, false}),
  };
  for (const auto& v : values) {
    std::string out;
    JsonTextWriter w(out);
    Write(w, v);
    EXPECT_EQ(out, v.dump(1, '\t'));
    EXPECT_EQ(w.replacedBytes(), 0u);
  }
  std::string nested;
  JsonTextWriter inner(nested, 1);
  Write(inner, Json::array({1}));
  const Json outer = {{"x", Json::array({1})}};
  EXPECT_EQ("{\n\t\"x\": " + nested + "\n}", outer.dump(1, '\t'));
}

TEST(JsonTextWriterTest, BytesThatAreNotUtf8BecomeReplacements) {
  struct Case {
    const char* name;
    std::string text;
    std::string quoted;
    size_t replaced;
    size_t invalidAt;
  };
  const Case cases[] = {
      {"valid Korean and a real U+FFFD", "\xed\x95\x9c\xef\xbf\xbd", "\"\xed\x95\x9c\xef\xbf\xbd\"", 0,
       std::string::npos},
      {"stray continuation", "a\x80" "b", "\"a\\uFFFDb\"", 1, 1},
      {"cut at the end", "ab\xe2\x82", "\"ab\\uFFFD\\uFFFD\"", 2, 2},
      {"overlong slash", "\xc0\xaf", "\"\\uFFFD\\uFFFD\"", 2, 0},
      {"surrogate", "\xed\xa0\x80", "\"\\uFFFD\\uFFFD\\uFFFD\"", 3, 0},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\"\\uFFFD\\uFFFD\\uFFFD\\uFFFD\"", 4, 0},
      {"largest code point", "\xf4\x8f\xbf\xbf", "\"\xf4\x8f\xbf\xbf\"", 0, std::string::npos},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    EXPECT_EQ(JsonTextWriter::AppendQuoted(out, c.text), c.replaced);
    EXPECT_EQ(out, c.quoted);
    EXPECT_FALSE(Json::parse(out, nullptr, false).is_discarded()) << "always valid JSON";
    EXPECT_EQ(foundation::Utf8::InvalidAt(c.text), c.invalidAt);
  }
}

}  // namespace
