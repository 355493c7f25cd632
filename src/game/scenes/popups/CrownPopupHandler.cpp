/*
 * Fills a bar from the saved crown level and sets one of three marks above it bobbing. Progress is
 * the common scale: Build places the marks with it and Enter fills the bar with it, so the fill
 * ends under the mark of the level reached. Enter reads the level again at each opening.
 * OnLocaleChange finds the labels by path, so the object names given in Build must stay the same
 * as the paths used there.
 */
#include "src/game/scenes/popups/CrownPopupHandler.h"

#include <algorithm>
#include <string>

#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {

namespace {
constexpr float kBarWidth = 6.2f, kBarY = -1.5f;
// The crown sprite's own size in units, and the bar's.
constexpr float kCrownUnits = 1.0f, kGaugeUnits[2] = {4.0f, 0.3125f};

// Falls back to 0 when the data or the game record is not there yet, which gives an empty bar and
// no bobbing mark.
int32_t CrownLevel() {
  auto data = Root::Data();
  return data && data->gamedata ? data->gamedata->record().crownLevel : 0;
}
}  // namespace

// The steps are uneven on purpose of the scale, not a third each: 10, 50 and 100. A negative level
// counts as 0, and anything above 3 stays at 100.
float CrownPopupHandler::Progress(int32_t crownLevel) {
  if (crownLevel <= 0) return 0;
  if (crownLevel == 1) return 10;
  if (crownLevel == 2) return 50;
  return 100;
}

CrownPopupHandler* CrownPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<CrownPopupHandler>();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "bg", {0, 0, 0}, {8.4f, 5.8f});
  PopupParts::Label(body, "title", {0, 2.0f, -0.1f}, 0.7f);
  PopupParts::Label(body, "desc", {0, 0.85f, -0.1f}, 0.36f);
  engine::SpriteRenderer* back = PopupParts::Picture(body, "gauge", "crown_gauge_back", {0, kBarY, -0.1f});
  back->size = {kBarWidth + 0.3f, 0.7f};
  engine::Object* fill = engine::Object::Create("progress", body);
  fill->transform().SetLocalPosition({0, kBarY, -0.2f});
  auto* bar = fill->AddComponent<scene::ProgressSprite>();
  bar->SetSprite(PopupParts::kCollection, "crown_gauge");
  // Wanted size over the sprite's own size: 6.2 / 4 = 1.55 across and 0.5 / 0.3125 = 1.6 up.
  bar->SetScale({kBarWidth / kGaugeUnits[0], 0.5f / kGaugeUnits[1], 1});
  bar->SetIsLeftDraw(true);
  h->progress = bar;
  for (size_t i = 0; i < h->animation.size(); ++i) {
    const int32_t crown = static_cast<int32_t>(i) + 1;
    // Measured from the bar's left end at -3.1: level 1 stands at -2.48, level 2 at 0 and level 3
    // at 3.1.
    const float x = -kBarWidth / 2 + kBarWidth * Progress(crown) / 100;
    // Made in place first: the bobbing keeps the position it was made at.
    engine::SpriteRenderer* mark = PopupParts::Picture(body, "crown" + std::to_string(crown),
                                                      "crown_mark" + std::to_string(crown), {x, kBarY + 0.95f, -0.3f},
                                                      (0.8f + 0.15f * static_cast<float>(i)) / kCrownUnits);
    h->animation[i] = mark->gameObject()->AddComponent<scene::AnimateUpDown>();
  }
  PopupParts::CloseButton(body, {3.7f, 2.4f, -0.1f}, PopupParts::Call(h, &CrownPopupHandler::OnClickClose));
  return h;
}

void CrownPopupHandler::Enter(const std::any&) {
  // A mark started at an earlier opening would otherwise go on bobbing beside the current one.
  for (auto& a : animation)
    if (a) a->StopAnimation();
  const int32_t crown = CrownLevel();
  if (progress) progress->SetPercent(Progress(crown));
  // The test for 0 keeps the index from becoming -1, and the cap keeps it inside the array: level
  // 5 becomes 3 and picks index 2.
  if (crown > 0)
    if (scene::AnimateUpDown* mark = animation[static_cast<size_t>(std::min(crown, 3) - 1)].get()) mark->StartAnimation();
  OnLocaleChange();
}

void CrownPopupHandler::OnLocaleChange() {
  PopupParts::SetText(PopupParts::TextAt(this, "body/title"), PopupParts::Text("m_crown_title"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/desc"), PopupParts::Text("m_crown_desc"));
}

void CrownPopupHandler::OnClickClose() {
  Click();
  Close(std::any());
}

}  // namespace game
