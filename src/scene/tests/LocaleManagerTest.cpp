#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestApp.h"
#include "src/scene/LocaleManager.h"

namespace scene::test {
namespace {

TEST(LocaleManagerTest, TheStoredLanguagePicksThePicture) {
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "img_nice"}, {"EN", "img_nice"}, {"JP", "img_nice_jp"}, {"KR", "img_nice_kr"},
      {"FR", "before"},      {"jp", "before"},
  };
  for (auto [language, expected] : cases) {
    engine::test::TestApp t;
    if (language) engine::Prefs::SetString("SET_LANGUAGE", language);
    auto* sprite = engine::Object::Create("banner")->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("ui", "before");
    LocaleManager::SetLocaleSprite(sprite, "img_nice");
    EXPECT_EQ(sprite->spriteName, expected) << (language ? language : "(none)");
    EXPECT_EQ(sprite->collection, "ui");
  }
}

TEST(LocaleManagerTest, NoSpriteIsLogged) {
  engine::test::TestApp t;
  LocaleManager::SetLocaleSprite(nullptr, "img_great");
  EXPECT_TRUE(t.log().Contains("LocaleManager.SetLocaleSprite"));
}

}  // namespace
}  // namespace scene::test
