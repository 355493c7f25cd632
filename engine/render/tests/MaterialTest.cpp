#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Material.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Material resources by name: one entry each, as the caches hold them.
TEST(MaterialResourceTest, AResourceReadsAndAMissingOrBrokenOneIsLoggedAsNone) {
  const auto dir = std::filesystem::temp_directory_path() / ("ninefold-material-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "glow.json") << R"({ "name": "glow", "color": "#ff000080", "bold": true })";
  std::ofstream(dir / "broken.json") << R"({ "name": "broken", "color": "red" })";
  std::ofstream(dir / "garbage.json") << "{ not json";
  test::TestAppOptions options;
  options.assetsRoot = dir.string();
  test::TestApp t(options);
  auto glow = Material::Load("glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->color, Color(1, 0, 0, 128.0f / 255));
  EXPECT_TRUE(glow->bold);
  EXPECT_EQ(Material::Load("broken"), nullptr);
  EXPECT_TRUE(t.log().Contains("Material broken: field \"color\""));
  EXPECT_EQ(Material::Load("garbage"), nullptr);
  EXPECT_TRUE(t.log().Contains("Material garbage: it is not JSON"));
  EXPECT_EQ(Material::Load("missing"), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
