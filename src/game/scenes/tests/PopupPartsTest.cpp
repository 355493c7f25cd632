// The popups' shared parts as the player reads them: a caption never runs past its button.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/RendererBounds.h"
#include "engine/testing/TestApp.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {
namespace {

TEST(PopupPartsTest, ACaptionShrinksToItsButtonAndGetsItsSizeBackForShorterWords) {
  engine::test::TestApp t;
  engine::Object* root = engine::Object::Create("root");
  engine::UIItem* button = PopupParts::Button(root, "BtnVideo", {0, 0, 0}, {4.6f, 1.5f}, nullptr);
  engine::TextMesh* caption = PopupParts::Caption(button);
  ASSERT_NE(caption, nullptr);
  const float designed = caption->size;
  const float room = button->gameObject()->GetComponent<engine::BoxCollider>()->size.x;

  struct Case {
    std::string text;
    bool shrinks;
  };
  for (const Case& c : {Case{"OK", false}, Case{"Watch a video and get five more moves", true}, Case{"Play", false}}) {
    PopupParts::SetText(caption, c.text);
    EXPECT_LE(engine::MeasureText(*caption).x, room) << c.text;
    if (c.shrinks) EXPECT_LT(caption->size, designed) << c.text;
    else EXPECT_FLOAT_EQ(caption->size, designed) << c.text;
  }
}

}  // namespace
}  // namespace game
