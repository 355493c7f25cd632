/*
 * Shows the day's three duels as numbered buttons along a track, or, once all are won, a clock
 * counting down to the next day. Enter reads the day's win count into clearLevel, and SetViews
 * derives the buttons, checks, track and visible parts from it. OnLocaleChange fills the texts and
 * also starts the countdown, which runs until Leave. The result is true when the next duel was
 * chosen and false otherwise.
 */
#include "src/game/duelscene/popups/MatchReadyPopupHandler.h"

#include <algorithm>
#include <cstdio>

#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/duel/MatchDayRule.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"

namespace game {

namespace {
constexpr float kTrackWidth = 4.8f;
// Half of kTrackWidth, which puts the buttons at -2.4, 0 and 2.4: the track's start, middle and
// end. Change the two together.
constexpr float kButtonGap = 2.4f;
}  // namespace

MatchReadyPopupHandler* MatchReadyPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<MatchReadyPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  engine::Object* bg2 = engine::Object::Create("bg2", body);
  PopupParts::Panel(bg2, "bg", {0, 0, 0}, {8.4f, 8});
  h->bg2 = bg2;
  PopupParts::Label(body, "title", {0, 3.2f, -0.1f}, 0.8f);
  PopupParts::Picture(body, "mevil", "mevilFinger", {-3.2f, 3.3f, -0.2f}, 0.8f)->SetSprite("effects", "mevilFinger");

  engine::Object* levels = engine::Object::Create("levels", body);
  levels->transform().SetLocalPosition({0, 0.3f, -0.1f});
  h->levels = levels;
  PopupParts::Label(levels, "message", {0, 1.8f, 0}, 0.42f);
  PopupParts::Picture(levels, "track", "gauge_back", {0, 0, 0}, 1)->size = {kTrackWidth, 0.3f};
  // Starts with no width at the track's left end; SetViews gives it width and moves it.
  engine::SpriteRenderer* fill = PopupParts::Picture(levels, "progress", "gauge_fill", {-kTrackWidth / 2, 0, -0.05f});
  fill->size = {0, 0.3f};
  h->progress = fill;
  // In the order of the buttons, so that entry k is the handler of the button labelled k + 1.
  void (MatchReadyPopupHandler::*clicks[])() = {&MatchReadyPopupHandler::OnClickLevel1,
                                                &MatchReadyPopupHandler::OnClickLevel2,
                                                &MatchReadyPopupHandler::OnClickLevel3};
  for (size_t k = 0; k < 3; ++k) {
    const float x = -kButtonGap + kButtonGap * static_cast<float>(k);
    engine::UIItem* button = PopupParts::Button(levels, "btnLevel" + std::to_string(k + 1), {x, 0, -0.1f}, {1.7f, 1.7f},
                                                PopupParts::Call(h, clicks[k]), "btn_level-off");
    button->gameObject()->GetComponent<engine::SpriteRenderer>()->drawMode = engine::SpriteRenderer::DrawMode::Simple;
    PopupParts::SetText(PopupParts::Caption(button), std::to_string(k + 1));
    h->btnLevels[k] = button->gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::Object* check =
        PopupParts::Picture(button->gameObject(), "check", "icon_check", {0.55f, 0.55f, -0.2f}, 0.6f)->gameObject();
    // Indexed like btnLevels; SetViews walks both arrays with one index.
    h->btnChecks[k] = check;
  }

  engine::Object* timer = engine::Object::Create("timer", body);
  timer->transform().SetLocalPosition({0, -1.6f, -0.1f});
  h->timer = timer;
  // Two labels show the same time: this one while duels are left, timeText2 once all are won.
  h->timeText = PopupParts::Label(timer, "timeText", {0, 0, 0}, 0.5f);

  engine::Object* time = engine::Object::Create("btnTime", body);
  time->transform().SetLocalPosition({0, 0.2f, -0.1f});
  h->btnTime = time;
  PopupParts::Label(time, "message", {0, 1.0f, 0}, 0.45f);
  PopupParts::Panel(time, "clock", {0, -0.9f, 0}, {4.6f, 1.4f}, "button");
  h->timeText2 = PopupParts::Label(time, "timeText2", {0, -0.9f, -0.1f}, 0.65f);

  PopupParts::CloseButton(body, {3.6f, 3.4f, -0.1f}, PopupParts::Call(h, &MatchReadyPopupHandler::OnClickClose));
  return h;
}

// The time until the day after MatchDayRule's today, as hours, minutes and seconds: 2 hours, 5
// minutes and 9 seconds left read "02:05:09". The parts are held at 0, so a popup still open past
// the day's end doesn't show negative numbers.
std::string MatchReadyPopupHandler::TimeLeft() {
  const foundation::TimeSpan left = MatchDayRule::Today().AddDays(1) - foundation::DateTime::Now();
  // The usual text takes 8 characters and the end mark; snprintf cuts anything that would not fit.
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", std::max(0, left.Hours()), std::max(0, left.Minutes()),
                std::max(0, left.Seconds()));
  return text;
}

void MatchReadyPopupHandler::Enter(const std::any&) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  // Read once per showing; the views and OnClickLevel work from this stored count and don't ask
  // again.
  clearLevel = MatchDayRule::CheckClearLevel();
  SetViews();
  OnLocaleChange();
}

// With one win, buttons 1 and 2 are lit, only button 1 has a check, and the fill is 2.4 wide with
// its centre at -1.2.
void MatchReadyPopupHandler::SetViews() {
  for (int32_t k = 0; k < 3; ++k) {
    const auto i = static_cast<size_t>(k);
    if (engine::SpriteRenderer* b = btnLevels[i].get())
      b->SetSprite(PopupParts::kCollection, k <= clearLevel ? "btn_level-on" : "btn_level-off");
    // One less than the lit ones: the next duel has no check yet.
    if (engine::Object* check = btnChecks[i].get()) check->SetActive(k < clearLevel);
  }
  // From here the levels and their timer give way to btnTime, or the other way round.
  const bool allWon = clearLevel >= MatchDayRule::kDuelsPerDay;
  if (levels) levels->SetActive(!allWon);
  if (timer) timer->SetActive(!allWon);
  if (btnTime) btnTime->SetActive(allWon);
  if (engine::Object* bg = bg2.get()) bg->transform().SetLocalPosition({0, allWon ? 0.5f : 0, 0});
  // The track runs from the first button to the third: each win fills half of it.
  progressFill = std::clamp(static_cast<float>(clearLevel) * 0.5f, 0.0f, 1.0f);
  if (engine::SpriteRenderer* fill = progress.get()) {
    fill->size = {kTrackWidth * progressFill, 0.3f};
    // The fill is placed by its centre, so it moves right by half its width to keep its left end
    // at the track's start.
    fill->transform().SetLocalPosition({-kTrackWidth / 2 + kTrackWidth * progressFill / 2, 0, -0.05f});
    fill->gameObject()->SetActive(progressFill > 0);
  }
}

void MatchReadyPopupHandler::OnLocaleChange() {
  PopupParts::SetText(PopupParts::TextAt(this, "body/title"), PopupParts::Text("m_match_title"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/levels/message"), PopupParts::Text("m_match_ready"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/btnTime/message"), PopupParts::Text("m_match_all_won"));
  if (engine::TextMesh* t = timeText.get()) scene::LocaleManager::SetFont(t);
  // Stops the running countdown first, or each language change would leave one more behind. The
  // new one writes the time before its first wait, so the words beside it change language too.
  engine::StopRoutine(countdown_);
  countdown_ = engine::StartRoutine(this, CoCountdown());
}

void MatchReadyPopupHandler::ShowTime() {
  const std::string left = TimeLeft();
  PopupParts::SetText(timeText.get(), left + " " + scene::LocaleManager::GetString("m_left"));
  PopupParts::SetText(timeText2.get(), left);
}

// Has no end of its own; OnLocaleChange and Leave stop it through countdown_. It works the time
// out anew on each round, so late wake-ups don't add up.
engine::Routine MatchReadyPopupHandler::CoCountdown() {
  for (;;) {
    ShowTime();
    co_await engine::WaitRealtime(1);
  }
}

void MatchReadyPopupHandler::OnClickLevel(int32_t k) {
  // Only the next duel of the day starts; the others stay silent.
  if (k != clearLevel) return;
  Click();
  // True tells the opener to start the duel; closing in the other ways gives false.
  Close(true);
}

void MatchReadyPopupHandler::OnClickClose() {
  Click();
  Close(false);
}

void MatchReadyPopupHandler::OnEscape() { Close(false); }

// Without this the endless countdown would go on after the popup has closed.
void MatchReadyPopupHandler::Leave() { engine::StopRoutine(countdown_); }

}  // namespace game
