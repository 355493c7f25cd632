#include "src/game/scenes/popups/HavingFunPopupHandler.h"

#include <string>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/store/Cofferton.h"

namespace game {

namespace {

// A question panel: the message and up to two answer buttons, and a close button.
engine::Object* Question(engine::Object* member, const char* messageKeyName) {
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "bg", {0, 0, 0}, {8.4f, 6.4f});
  PopupParts::Label(body, messageKeyName, {0, 1.4f, -0.1f}, 0.5f);
  return body;
}

void Enter(engine::Component* popup, std::initializer_list<std::pair<const char*, const char*>> texts) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  for (const auto& [path, key] : texts) PopupParts::SetText(PopupParts::TextAt(popup, path), PopupParts::Text(key));
}

void MarkReviewed() {
  auto data = Root::Data();
  if (!data || !data->tutorialdata) return;
  data->tutorialdata->record().isReviewed = true;
  data->tutorialdata->SaveContext();
}

template <class H>
H* BuildQuestion(engine::Object* popups, const char* name, void (H::*yes)(), void (H::*no)(), void (H::*close)()) {
  engine::Object* member = PopupParts::BuildMember(name, popups);
  auto* h = member->template AddComponent<H>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = Question(member, "message");
  if (no) {
    PopupParts::Button(body, "BtnYes", {-1.9f, -1.6f, -0.1f}, {3.4f, 1.4f}, PopupParts::Call(h, yes));
    PopupParts::Button(body, "BtnNo", {1.9f, -1.6f, -0.1f}, {3.4f, 1.4f}, PopupParts::Call(h, no));
  } else {
    PopupParts::Button(body, "BtnYes", {0, -1.6f, -0.1f}, {4.2f, 1.4f}, PopupParts::Call(h, yes));
  }
  PopupParts::CloseButton(body, {3.7f, 2.7f, -0.1f}, PopupParts::Call(h, close));
  return h;
}

}  // namespace

HavingFunPopupHandler* HavingFunPopupHandler::Build(engine::Object* popups) {
  return BuildQuestion<HavingFunPopupHandler>(popups, kName, &HavingFunPopupHandler::OnClickLove,
                                              &HavingFunPopupHandler::OnClickNotReally, &HavingFunPopupHandler::OnClickClose);
}

void HavingFunPopupHandler::Enter(const std::any&) {
  game::Enter(this, {{"body/message", "m_having_fun"}, {"body/BtnYes", "m_love_it"}, {"body/BtnNo", "m_not_really"}});
}

void HavingFunPopupHandler::Answer(RateType answer) {
  Click();
  Close(answer);
}

RatePopupHandler* RatePopupHandler::Build(engine::Object* popups) {
  return BuildQuestion<RatePopupHandler>(popups, kName, &RatePopupHandler::OnClickRate, nullptr, &RatePopupHandler::OnClickClose);
}

void RatePopupHandler::Enter(const std::any&) {
  game::Enter(this, {{"body/message", "m_rate_message"}, {"body/BtnYes", "m_rate"}});
}

void RatePopupHandler::OnClickRate() {
  Click();
  MarkReviewed();
  store::Cofferton::OpenStore("", true);
  Close(std::any());
}

void RatePopupHandler::OnClickClose() {
  Click();
  Close(std::any());
}

std::function<void()>& FeedbackPopupHandler::showHelp() {
  static std::function<void()> hook;
  return hook;
}

FeedbackPopupHandler* FeedbackPopupHandler::Build(engine::Object* popups) {
  return BuildQuestion<FeedbackPopupHandler>(popups, kName, &FeedbackPopupHandler::OnClickSend, nullptr,
                                             &FeedbackPopupHandler::OnClickClose);
}

void FeedbackPopupHandler::Enter(const std::any&) {
  game::Enter(this, {{"body/message", "m_feedback_message"}, {"body/BtnYes", "m_send"}});
}

void FeedbackPopupHandler::OnClickSend() {
  Click();
  MarkReviewed();
  if (showHelp()) showHelp()();
  else SvcPlatform::Diagnostics::Debugger::LogWarning("FeedbackPopupHandler.OnClickSend : no help desk is bound");
  Close(std::any());
}

void FeedbackPopupHandler::OnClickClose() {
  Click();
  Close(std::any());
}

}  // namespace game
