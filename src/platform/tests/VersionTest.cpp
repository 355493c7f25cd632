// Version texts and the mixed text/code versions the store-update check compares.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "src/platform/version/SemanticVersion.h"
#include "src/platform/version/SvcVersion.h"

namespace {

using SvcModule::Utility::SemanticVersion;
using SvcModule::Utility::SvcVersion;

// The message of what `f` throws; "" when it throws nothing.
std::string Thrown(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(SemanticVersionTest, TheFirstThreeNumberRunAnywhereInTheTextGivesTheNumbers) {
  struct Case {
    const char* text;
    int major, minor, patch;
    const char* error;  // "" when it parses
  } cases[] = {
      {"1.2.3", 1, 2, 3, ""},
      {"1.02.3", 1, 2, 3, ""},
      {"build 10.0.7 beta", 10, 0, 7, ""},
      {"1.2.3.4", 1, 2, 3, ""},
      {"v1.2.x 4.5.6", 4, 5, 6, ""},
      {"1.2", 0, 0, 0, "Version string is not semVer format! 1.2"},
      {"", 0, 0, 0, "Version string is not semVer format! "},
      {"1.2.99999999999", 0, 0, 0, "Value was either too large or too small for an Int32."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<SemanticVersion> v;
    EXPECT_EQ(Thrown([&] { v.emplace(std::string(c.text)); }), c.error);
    if (!v) continue;
    EXPECT_EQ(v->major(), c.major);
    EXPECT_EQ(v->minor(), c.minor);
    EXPECT_EQ(v->patch(), c.patch);
    EXPECT_EQ(v->ToString(), c.text);
  }
  EXPECT_EQ(Thrown([] { SemanticVersion(static_cast<const char*>(nullptr)); }), "Version string cannot be null!!");
}

TEST(SemanticVersionTest, NumbersOrderAndEqualValuesShareTheirHash) {
  const SemanticVersion a("1.02.3"), b("1.2.3");
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_EQ(a.ToString(), "1.02.3");
  EXPECT_EQ(b.ToString(), "1.2.3");
  EXPECT_GT(SemanticVersion("2.0.0"), SemanticVersion("1.99.99"));
  EXPECT_GT(SemanticVersion("1.10.0"), SemanticVersion("1.9.0"));
  EXPECT_LT(SemanticVersion("1.2.3"), SemanticVersion("1.2.4"));
  EXPECT_NE(SemanticVersion("1.2.3").GetHashCode(), SemanticVersion("1.3.2").GetHashCode());
}

TEST(SvcVersionTest, CodesDecideWhereBothHaveOneElseTheTextsAndATextAgainstACodeCannotBeOrdered) {
  const std::string notComparable = "The SemVer and the Code are not comparable!";
  struct Case {
    const char* name;
    SvcVersion a, b;
    int compare;        // a.CompareTo(b), when it does not throw
    std::string error;  // what CompareTo throws
  } cases[] = {
      {"text and code against text alone", SvcVersion("1.2.3", 5), SvcVersion("1.2.3", std::nullopt), 0, ""},
      {"differing codes outrank the texts", SvcVersion("1.2.3", 7), SvcVersion("1.2.4", 6), 1, ""},
      {"equal codes leave it to the texts", SvcVersion("1.2.3", 7), SvcVersion("1.2.4", 7), -1, ""},
      {"text and code against code alone", SvcVersion("9.9.9", 3), SvcVersion(4), -1, ""},
      {"texts alone", SvcVersion("1.10.0", std::nullopt), SvcVersion("1.9.0", std::nullopt), 1, ""},
      {"codes alone", SvcVersion(41), SvcVersion(42), -1, ""},
      {"text alone against code alone", SvcVersion("1.2.3", std::nullopt), SvcVersion(3), 0, notComparable},
      {"code alone against text alone", SvcVersion(3), SvcVersion("1.2.3", std::nullopt), 0, notComparable},
      {"the empty value against a text", SvcVersion(), SvcVersion("1.2.3", std::nullopt), 0, ""},
      {"a code against the empty value", SvcVersion(12), SvcVersion(), 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int got = 99;
    EXPECT_EQ(Thrown([&] { got = c.a.CompareTo(c.b); }), c.error);
    if (!c.error.empty()) {
      EXPECT_EQ(Thrown([&] { (void)(c.a < c.b); }), c.error);
      EXPECT_EQ(Thrown([&] { (void)(c.a == c.b); }), c.error) << "== follows the ordering, so it throws too";
      continue;
    }
    EXPECT_EQ(got, c.compare);
    EXPECT_EQ(c.b.CompareTo(c.a), -c.compare);
    EXPECT_EQ(c.a == c.b, c.compare == 0);
    EXPECT_EQ(c.a > c.b, c.compare > 0);
  }
  // == follows the ordering, Equals the parts as well.
  EXPECT_TRUE(SvcVersion("1.2.3", 5) == SvcVersion("1.2.3", std::nullopt));
  EXPECT_FALSE(SvcVersion("1.2.3", 5).Equals(SvcVersion("1.2.3", std::nullopt)));
  EXPECT_TRUE(SvcVersion("1.02.3", 5).Equals(SvcVersion("1.2.3", 5)));
  EXPECT_EQ(SvcVersion("1.02.3", 5).GetHashCode(), SvcVersion("1.2.3", 5).GetHashCode());
}

TEST(SvcVersionTest, TextFormsAndConstruction) {
  EXPECT_EQ(SvcVersion("1.4.0", std::nullopt).ToString(), "1.4.0");
  EXPECT_EQ(SvcVersion("1.4.0", 40).ToString(), "Version: 1.4.0, BundleVersionCode: 40");
  EXPECT_EQ(SvcVersion(std::nullopt, 12).ToString(), "12");
  EXPECT_EQ(SvcVersion().ToString(), "");
  EXPECT_EQ(Thrown([] { SvcVersion(std::nullopt, std::nullopt); }), "Both cannot be null!");
  EXPECT_EQ(Thrown([] { SvcVersion("1.2", 3); }), "Version string is not semVer format! 1.2");
}

}  // namespace
