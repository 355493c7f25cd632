// URL escaping, Base64 and zlib: the byte-level helpers under every request.
#include <gtest/gtest.h>

#include <string>

#include "engine/web/Base64.h"
#include "engine/web/Compression.h"
#include "engine/web/UrlEscape.h"

namespace engine::web {
namespace {

TEST(UrlEscapeTest, EscapesAndUnescapes) {
  struct Case {
    std::string plain, escaped;
  } cases[] = {
      {"2024-03-15 14:05:09 GMT", "2024-03-15+14%3a05%3a09+GMT"},
      {"+/=", "%2b%2f%3d"},
      {"az_AZ-09.~", "az_AZ-09.%7e"},
      {std::string("\0\xff\x80", 3), "%00%ff%80"},
      {"\xe3\x81\x82", "%e3%81%82"},  // UTF-8 goes byte by byte
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UrlEscape(c.plain), c.escaped) << c.escaped;
    EXPECT_EQ(UrlUnescape(c.escaped), c.plain) << c.escaped;
  }
}

TEST(UrlEscapeTest, UnescapeReadsEitherCaseAndKeepsBrokenEscapes) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"2024-03-15+14%3A05%3A09+GMT", "2024-03-15 14:05:09 GMT"},
      {"%2B%2F%3D", "+/="},
      {"%2b%2F%3d", "+/="},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%zz%41", "%zzA"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlUnescape(c.in), c.out) << c.in;
}

TEST(Base64Test, KnownVectorsRoundTrip) {
  struct Case {
    std::string plain, encoded;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xfb\xff\x00", 3), "+/8A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.plain), c.encoded);
    auto back = Base64Decode(c.encoded);
    ASSERT_TRUE(back) << c.encoded;
    EXPECT_EQ(*back, c.plain);
  }
  EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), "foobar");  // line breaks of wrapped text
}

TEST(Base64Test, RefusesWhatIsNotBase64) {
  for (const char* bad : {"Zg=", "Zg===", "Z===", "Zm9v!", "Zg==Zg==", "Z=g=", "-_8A"})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(CompressionTest, GzipIsOneStandardMemberThatComesBack) {
  const std::string form = "a=1&b=%e3%81%82&c=" + std::string(2000, 'x');
  const std::string gz = Gzip(form);
  ASSERT_GE(gz.size(), 18u);
  EXPECT_EQ(static_cast<unsigned char>(gz[0]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>(gz[1]), 0x8b);
  EXPECT_EQ(gz[2], 8);  // deflate
  EXPECT_EQ(gz[3], 0);  // no name, no comment
  EXPECT_LT(gz.size(), form.size());
  EXPECT_EQ(Gunzip(gz), form);
  EXPECT_EQ(Inflate(gz), form);
  EXPECT_EQ(Inflate(Deflate(form)), form);
  EXPECT_EQ(Gunzip(Gzip("")), "");
}

TEST(CompressionTest, BrokenStreamsGiveNothing) {
  const std::string gz = Gzip("some text to squeeze, some text to squeeze");
  EXPECT_FALSE(Gunzip(gz.substr(0, gz.size() - 4)));  // cut short
  EXPECT_FALSE(Gunzip(gz + "junk"));                   // trailing bytes
  EXPECT_FALSE(Gunzip("plain text"));
  EXPECT_FALSE(Gunzip(Deflate("zlib, not gzip")));
  std::string flipped = gz;
  flipped[gz.size() / 2] = static_cast<char>(flipped[gz.size() / 2] ^ 0x55);
  EXPECT_FALSE(Inflate(flipped));
}

// A small stream that stands for far more than any body should be: inflating stops at the
// bound, for every caller, instead of holding it all.
TEST(CompressionTest, InflatingStopsAtTheBound) {
  const std::string bomb = Gzip(std::string(64 * 1024 * 1024, '\0'));  // about 64 KB for 64 MB
  const std::string atLimit(kInflateLimit, 'x');
  struct Case {
    const char* name;
    std::string stream;
    size_t limit;
    bool inflates;
  } cases[] = {
      {"a bomb, the default bound", bomb, kInflateLimit, false},
      {"a bomb, a bound of its size less one", bomb, 64u * 1024 * 1024 - 1, false},
      {"exactly the bound", Gzip(atLimit), kInflateLimit, true},
      {"one byte past the bound", Gzip(atLimit + "x"), kInflateLimit, false},
      {"a zlib stream past a small bound", Deflate(std::string(5000, 'a')), 4096, false},
      {"empty, a bound of nothing", Gzip(""), 0, true},
  };
  for (const auto& c : cases) {
    const bool gzip = c.stream[0] == '\x1f';
    EXPECT_EQ(Gunzip(c.stream, c.limit).has_value(), c.inflates && gzip) << c.name;
    bool pastLimit = true;
    EXPECT_EQ(Inflate(c.stream, c.limit, &pastLimit).has_value(), c.inflates) << c.name;
    EXPECT_EQ(pastLimit, !c.inflates) << c.name;
  }
  bool pastLimit = true;
  EXPECT_FALSE(Inflate("not a stream", kInflateLimit, &pastLimit));
  EXPECT_FALSE(pastLimit) << "broken, not too large";
  EXPECT_EQ(Inflate(bomb, 64u * 1024 * 1024)->size(), 64u * 1024 * 1024) << "a bound that fits lets it through";
}

}  // namespace
}  // namespace engine::web
