#include "src/game/scenes/QuestHandler.h"

#include <cmath>
#include <string>

#include "engine/input/BoxCollider.h"
#include "src/game/scenes/popups/AchievementPopupHandler.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/LocaleManager.h"

namespace game {

namespace {

constexpr float kBarWidth = 4.3f;
constexpr float kBarHeight = 0.46f;

// The string-table text of "{0}_{1}_{2}".
std::string Text(const std::string& head, const std::string& name, const std::string& tail) {
  return scene::LocaleManager::GetString(head + "_" + name + "_" + tail);
}

// A float as its default text: whole numbers without a decimal point.
std::string FloatText(float value) {
  if (std::floor(value) == value && std::fabs(value) < 1e9f) return std::to_string(static_cast<long long>(value));
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

engine::TextMesh* LeftLabel(engine::Object* parent, const std::string& name, engine::Vec3 at, float size, float wrap) {
  engine::TextMesh* text = PopupParts::Label(parent, name, at, size);
  text->anchor = engine::TextAnchor::MiddleLeft;
  text->alignment = engine::TextAlignment::Left;
  text->wrapWidth = wrap;
  return text;
}

}  // namespace

QuestHandler* QuestHandler::Build(engine::Object* parent) {
  engine::Object* row = engine::Object::Create(kName, parent);
  auto* h = row->AddComponent<QuestHandler>();
  h->background = PopupParts::Panel(row, "bg", {0, 0, 0}, {kWidth, kHeight}, "quest_row");
  const float left = -kWidth / 2 + 0.35f;
  h->titleText = LeftLabel(row, "title", {left, 0.68f, -0.1f}, 0.4f, 5.0f);
  h->descText = LeftLabel(row, "desc", {left, 0.12f, -0.1f}, 0.27f, 5.0f);
  PopupParts::Panel(row, "gauge", {left + kBarWidth / 2, -0.6f, -0.1f}, {kBarWidth, kBarHeight}, "gauge_back");
  engine::SpriteRenderer* fill = PopupParts::Panel(row, "fill", {left, -0.6f, -0.2f}, {kBarWidth, kBarHeight}, "gauge_fill");
  fill->anchor = {0, 0.5f};
  h->progressFill = fill;
  h->percentText = PopupParts::Label(row, "percent", {left + kBarWidth / 2, -0.6f, -0.3f}, 0.3f);

  const float right = kWidth / 2 - 1.15f;
  PopupParts::Picture(row, "coin", "icon_coin", {right - 0.45f, 0.55f, -0.1f}, 0.45f);
  h->rewardText = LeftLabel(row, "reward", {right - 0.1f, 0.55f, -0.1f}, 0.36f, 2.0f);
  engine::UIItem* get = PopupParts::Button(row, "BtnGet", {right, -0.45f, -0.1f}, {1.8f, 0.8f},
                                           PopupParts::Call(h, &QuestHandler::OnClickGet), "button_claim");
  h->getButton = get;
  h->claimText = PopupParts::Caption(get);
  h->checkMark = PopupParts::Picture(row, "check", "icon_check", {right, -0.45f, -0.1f}, 0.7f)->gameObject();
  return h;
}

void QuestHandler::SetData(std::shared_ptr<Data::Achievement> achievement, AchievementPopupHandler* parent) {
  achievement_ = std::move(achievement);
  parent_ = parent;
  if (!achievement_) return;
  const Data::AchievementRecord& r = achievement_->record();
  const std::string name = achievement_->name.value_or("");
  PopupParts::SetText(rewardText.get(), std::to_string(achievement_->reward));
  if (getButton) getButton->gameObject()->SetActive(r.isSuccess && !r.isRecive);
  if (checkMark) checkMark->SetActive(r.isSuccess && r.isRecive);
  PopupParts::SetText(titleText.get(), Text("achieve", name, "title"));
  PopupParts::SetText(descText.get(), Text(r.isSuccess ? "achieved" : "achieve", name, "desc"));
  PopupParts::SetText(claimText.get(), scene::LocaleManager::GetString("m_claim"));
  PopupParts::SetText(percentText.get(), FloatText(achievement_->percent) + "%");
  if (engine::SpriteRenderer* fill = progressFill.get()) {
    const float part = std::fmin(std::fmax(achievement_->percent / 100.0f, 0.0f), 1.0f);
    // The bar grows from its left end; its rounded ends keep their size.
    fill->size = {kBarWidth * part, kBarHeight};
    fill->gameObject()->SetActive(part > 0);
  }
  if (background) background->SetSprite(PopupParts::kCollection, r.isSuccess && !r.isRecive ? "quest_row_ready" : "quest_row");
}

void QuestHandler::OnClickGet() {
  if (AchievementPopupHandler* popup = parent_.get()) popup->OnClickGetCoin(achievement_);
}

}  // namespace game
