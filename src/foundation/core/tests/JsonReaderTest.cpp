// Reading JSON from outside: every fault is one error with its place, deep nesting is
// refused before it is built, and error texts stay short whatever the value.
#include <gtest/gtest.h>

#include <chrono>

#include "src/foundation/core/JsonReader.h"

namespace {

using foundation::Json;
using foundation::JsonReadError;
using foundation::JsonReader;

std::string Nested(int depth, const std::string& inner = "") {
  return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonReaderTest, HostileTextsGiveOneErrorWithItsPlace) {
  struct Case {
    const char* name;
    std::string text;
    std::string reason;  // part of the reason
    int line, column;
  };
  const Case cases[] = {
      {"number beyond a double", "{\"stage\":0,\"touchLimit\":1e400}", "number overflow", 1, 25},
      {"negative number beyond a double", "{\n  \"a\": -1e999\n}", "number overflow", 2, 8},
      {"huge integer digits", "[" + std::string(400, '9') + "]", "number overflow", 1, 2},
      {"nested 100,000 deep", "{\"touchLimit\":" + Nested(100000) + "}", "nested deeper than 256", 1, 270},
      {"one past the limit", Nested(257), "nested deeper than 256", 1, 257},
      {"invalid UTF-8 in a text", "{\"author\":\"a\xff\"}", "UTF-8", 1, 13},
      {"missing value", "{\"stage\": 0,\n \"touchLimit\": }", "unexpected '}'", 2, 16},
      {"empty text", "", "unexpected end of input", 1, 1},
      {"text after the value", "{} x", "expected end of input", 1, 4},
      {"long bad token", "[\"" + std::string(1 << 20, 'x') + "\x01\"]", "control character", 1, 1048579},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      JsonReader::Parse(c.text);
      ADD_FAILURE() << "read without error";
    } catch (const JsonReadError& e) {
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
      EXPECT_EQ(e.line(), c.line);
      EXPECT_EQ(e.column(), c.column);
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
      EXPECT_LT(e.reason().size(), 200u);
    }
    std::string error;
    EXPECT_FALSE(JsonReader::TryParse<nlohmann::json>(c.text, &error));
    EXPECT_EQ(error.rfind("line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": ", 0), 0u)
        << error;
  }
}

TEST(JsonReaderTest, ReadsWhatTheGameWritesUpToTheLimit) {
  const Json deep = JsonReader::Parse(Nested(256, "1"));
  const Json* v = &deep;
  for (int i = 0; i < 256; ++i) v = &(*v)[0];
  EXPECT_EQ(*v, 1);
  const Json j = JsonReader::Parse("{\"b\":[1,2.5,\"\xed\x95\x9c\",null,true],\"a\":{\"x\":-3},\"b\":7}");
  EXPECT_EQ(j.dump(), "{\"b\":7,\"a\":{\"x\":-3}}") << "member order kept, the last of a name wins";
  EXPECT_EQ(JsonReader::Parse<nlohmann::json>("{\"z\":1,\"a\":2}").begin().key(), "a");
}

TEST(JsonReaderTest, PreviewIsShortForAnyValue) {
  Json big = Json::array();
  for (int i = 0; i < 1000000; ++i) big.push_back(i);
  Json wide = Json::object();
  wide["text"] = std::string(1 << 22, 'x');
  wide["broken"] = "\xff\xfe";
  struct Case {
    const char* name;
    Json value;
    std::string expected;
  };
  const Case cases[] = {
      {"scalar", Json(42), "42"},
      {"short object", Json{{"a", 1}}, "{\"a\":1}"},
      {"long array", big, "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16..."},
      {"long text", wide, "{\"text\":\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"..."},
      {"bytes that are not UTF-8", Json("\xff\xfe"), "\"\xef\xbf\xbd\xef\xbf\xbd\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(JsonReader::Preview(c.value), c.expected);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  }
}

}  // namespace
